// Stores, updates and reads single rows, each a map from column name to value and identified by
// its generated `aid`. Numbers and texts go to plain columns, maps to blob columns. Nothing throws.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Value.h"

namespace zumel::server {

class Storage;

class Database {
 public:
  using Aid = int64_t;

  explicit Database(Storage& storage) : storage_(storage) {}

  // If only the blobs cannot be written, the row stays: a caller who minds uses a transaction.
  std::optional<Aid> insert(const std::string& table, const Value& record);

  // No answer when the statement fails; a value of nothing when there is no such row.
  std::optional<Value> getColumns(const std::string& table, Aid aid,
                                  const std::vector<std::string>& columns);
  std::optional<Value> getColumn(const std::string& table, Aid aid, const std::string& column);
  // The same, for the first row in which a column has this value.
  std::optional<Value> findRow(const std::string& table, const std::string& column,
                               const Value& value, const std::vector<std::string>& columns);

  // The record must hold at least one plain column.
  bool setColumns(const std::string& table, Aid aid, const Value& record);

 private:
  bool update(const std::string& table, Aid aid, const Value::Map& columns);

  Storage& storage_;
};

}  // namespace zumel::server
