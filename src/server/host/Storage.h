// The host's database functions: statements in the MySQL dialect, run by SQLite or by a MariaDB.
// Values are always bound, never written into a statement. A statement that fails is logged and
// answers false or nothing.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include "base/Value.h"
#include "server/host/MariaDbUrl.h"

namespace zumel::server {

class Storage {
 public:
  // Where the two engines' tables must differ.
  struct Dialect {
    const char* generatedId;   // The type of a column whose value the insert generates.
    const char* tableOptions;  // After a table's columns.
    const char* hasColumn;     // A select of a row if the table (first value) has the column.
  };

  virtual ~Storage() = default;

  // Values are bound to the statement's question marks. Maps and lists travel as blobs of AMF 3.
  virtual bool updateDb(const std::string& statement, const Value::List& values = {}) = 0;
  // The rows, as maps.
  virtual std::optional<Value::List> selectDb(const std::string& statement,
                                              const Value::List& values = {}) = 0;

  virtual const Dialect& dialect() const = 0;
};

// Each makes what it needs, and keeps other servers out. Throws StartupError.
std::unique_ptr<Storage> openSqlite(const std::filesystem::path& file);
// A killed server's hold on a MariaDB outlives it until the database notices that its connection
// is gone: one that starts at once waits for that so long at most, and says so, before it gives up.
inline constexpr std::chrono::milliseconds killedServerWait{10'000};
std::unique_ptr<Storage> openMariaDb(const MariaDbUrl& url,
                                     std::chrono::milliseconds lockWait = killedServerWait);

}  // namespace zumel::server
