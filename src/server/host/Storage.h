// The host's database functions: statements in the MySQL dialect, run by SQLite. A statement that
// fails is logged and answers false or nothing.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "base/Value.h"

namespace SQLite {
class Database;
}

namespace zumel::server {

class Storage {
 public:
  // Makes the file if need be, and keeps other servers out of it. Throws StartupError.
  explicit Storage(const std::filesystem::path& file);
  ~Storage();

  // Values are bound to the statement's question marks. Maps and lists travel as blobs of AMF 3.
  bool updateDb(const std::string& statement, const Value::List& values = {});
  // The rows, as maps.
  std::optional<Value::List> selectDb(const std::string& statement, const Value::List& values = {});

 private:
  std::unique_ptr<SQLite::Database> db_;
};

}  // namespace zumel::server
