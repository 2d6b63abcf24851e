/*
 * Turns operations on single rows into SQL for Storage. Column names are quoted into the statement
 * text, while values are passed beside it to be bound. A record is split into plain and blob
 * columns, and the plain ones are written first, so a blob reaches its row by a second statement
 * that needs the row's `aid`. Failures come back as false or no value.
 */
#include "server/util/Database.h"

#include "server/host/ServerLog.h"
#include "server/host/Storage.h"

namespace zumel::server {
namespace {

// Names cannot be bound like values, so a backtick inside one is doubled to keep it from ending
// the quotes: a`b becomes `a``b`.
std::string identifier(std::string_view name) {
  std::string text = "`";
  for (const char c : name) text.append(c == '`' ? 2 : 1, c);
  return text + '`';
}

// The plain columns and the blob columns.
std::pair<Value::Map, Value::Map> colValueInsert(const Value& record) {
  Value::Map plain, blobs;
  for (const auto& [name, value] : record.map()) {
    (value.isMap() || value.isList() ? blobs : plain).emplace(name, value);
  }
  return {plain, blobs};
}

// The names, each quoted and followed by `suffix`, and the values to bind.
std::pair<std::vector<std::string>, Value::List> unzip(const Value::Map& columns,
                                                       const char* suffix = "") {
  std::vector<std::string> names;
  Value::List values;
  // One pass fills both lists, which keeps the nth name and the nth value together; the
  // placeholders are matched by position alone.
  for (const auto& [name, value] : columns) {
    names.push_back(identifier(name) + suffix);
    values.push_back(value);
  }
  return {names, values};
}

// The assignments of the columns, and the values to bind.
std::pair<std::vector<std::string>, Value::List> colValueSet(const Value::Map& columns) {
  return unzip(columns, " = ?");
}

// A further condition, with its value left to be bound. Only a plain value can be compared.
std::optional<std::string> genWhereSub(std::string_view column, const Value& value) {
  // Null, maps and lists give no condition, which makes findRow give no answer without running a
  // statement.
  if (!value.isNumber() && !value.isText() && !value.isBool()) return std::nullopt;
  return " AND " + identifier(column) + " = ?";
}

}  // namespace

std::optional<Database::Aid> Database::insert(const std::string& table, const Value& record) {
  const auto [plain, blobs] = colValueInsert(record);
  const auto [names, values] = unzip(plain);
  // With the plain columns `a` and `b` this gives INSERT INTO `t` (`a`, `b`) VALUES (?, ?), one
  // placeholder for each bound value.
  if (!storage_.updateDb(
          fmt::format("INSERT INTO {} ({}) VALUES ({})", identifier(table), fmt::join(names, ", "),
                      fmt::join(std::vector(names.size(), '?'), ", ")),
          values)) {
    return std::nullopt;
  }
  // LAST_INSERT_ID belongs to the database connection, so no other insert may run on it between
  // the INSERT and this query.
  const auto generated = storage_.selectDb("SELECT LAST_INSERT_ID() AS `aid`");
  if (!generated) return std::nullopt;
  const auto aid = static_cast<Aid>(generated->at(0)["aid"].number());
  // Without blobs the update is skipped, as its SET list would be empty and the statement
  // malformed.
  if (blobs.empty() || update(table, aid, blobs)) return aid;
  Log::error("Database.insert", table, blobs.begin()->first, aid);
  return std::nullopt;
}

std::optional<Value> Database::getColumns(const std::string& table, Aid aid,
                                          const std::vector<std::string>& columns) {
  return findRow(table, "aid", aid, columns);
}

std::optional<Value> Database::getColumn(const std::string& table, Aid aid,
                                         const std::string& column) {
  const auto row = getColumns(table, aid, {column});
  return row ? std::optional((*row)[column]) : std::nullopt;
}

std::optional<Value> Database::findRow(const std::string& table, const std::string& column,
                                       const Value& value,
                                       const std::vector<std::string>& columns) {
  const auto condition = genWhereSub(column, value);
  if (table.empty() || columns.empty() || !condition) return std::nullopt;
  std::vector<std::string> names;
  for (const std::string& name : columns) names.push_back(identifier(name));
  // The condition begins with AND, which WHERE TRUE makes valid: for `aid` it reads WHERE TRUE AND
  // `aid` = ? LIMIT 1.
  const auto rows =
      storage_.selectDb(fmt::format("SELECT {} FROM {} WHERE TRUE{} LIMIT 1",
                                    fmt::join(names, ", "), identifier(table), *condition),
                        {value});
  return rows ? std::optional(Value(*rows).at(0)) : std::nullopt;
}

bool Database::setColumns(const std::string& table, Aid aid, const Value& record) {
  const auto [plain, blobs] = colValueInsert(record);
  if (!update(table, aid, plain)) {
    Log::error("Database.setColumns1");
    return false;
  }
  // A failure here gives false although the plain columns have been written already; nothing in
  // this method takes them back.
  if (blobs.empty() || update(table, aid, blobs)) return true;
  Log::error("Database.setColumns", table, blobs.begin()->first, aid);
  return false;
}

bool Database::update(const std::string& table, Aid aid, const Value::Map& columns) {
  auto [assignments, values] = colValueSet(columns);
  // The `aid` goes last because its placeholder stands after those of the assignments.
  values.emplace_back(aid);
  return storage_.updateDb(fmt::format("UPDATE {} SET {} WHERE `aid` = ?", identifier(table),
                                       fmt::join(assignments, ", ")),
                           values);
}

}  // namespace zumel::server
