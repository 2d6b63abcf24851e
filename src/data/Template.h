// The template store: read-only design data from "zumel.db". Rows are read on demand and kept, so
// a pointer to one is good for as long as the store lives.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "data/Row.h"

namespace SQLite {
class Database;
}

namespace zumel {

class Template {
 public:
  // In the natural order of their ids.
  using Rows = std::vector<const Row*>;
  using Condition = std::vector<std::pair<std::string, Key>>;

  static constexpr std::string_view fileName = "zumel.db";

  // Throws StartupError when the file is no readable database.
  explicit Template(const std::filesystem::path& file);
  ~Template();

  // A row that ought to exist: its absence is reported as missing data.
  const Row* get(std::string_view table, const Key& id) const;
  // A row that need not exist, such as that of the level after the last.
  const Row* find(std::string_view table, const Key& id) const;

  const Rows& getTemplate(std::string_view table) const;
  // The rows in which every named column holds the given value.
  Rows getTemplateCondition(std::string_view table, const Condition& condition) const;

 private:
  struct Table {
    std::set<std::string, std::less<>> columns;
    IdMap<Row> rows;
    std::optional<Rows> whole;
  };

  Table* findTable(std::string_view name) const;
  Rows select(std::string_view name, const Condition& condition) const;

  std::unique_ptr<SQLite::Database> db_;
  mutable std::map<std::string, Table, std::less<>> tables_;
};

}  // namespace zumel
