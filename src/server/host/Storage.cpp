/*
 * Keeps the server's data in one SQLite file, held open and locked for as long as the object
 * lives. Updates and queries take the same path through selectDb, which binds the values, steps
 * through the rows and turns each into an object keyed by column name. Errors in opening throw
 * StartupError, while SQLite's errors in a statement are logged and returned as an empty optional.
 */
#include "server/host/Storage.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include "base/Amf3.h"
#include "base/FileLookup.h"
#include "server/host/ServerLog.h"

namespace zumel::server {
namespace {

void lastInsertId(sqlite3_context* context, int, sqlite3_value**) {
  sqlite3_result_int64(context, sqlite3_last_insert_rowid(sqlite3_context_db_handle(context)));
}

// Whatever is not null, text, bool or number goes in as an AMF3 blob, which readValue decodes
// again.
void bindValue(SQLite::Statement& statement, int index, const Value& value) {
  if (value.isNull()) return statement.bind(index);
  if (value.isText()) return statement.bind(index, value.text());
  if (value.isBool()) return statement.bind(index, static_cast<int>(value.truthy()));
  if (value.isNumber()) return statement.bind(index, value.number());
  const std::string blob = amf3::encode(value);
  statement.bind(index, blob.data(), static_cast<int>(blob.size()));
}

Value readValue(const SQLite::Column& column) {
  if (column.isNull()) return {};
  if (column.isText()) return column.getString();
  // Integers and floats both come back as doubles, so integers beyond 2^53 may lose their last
  // digits.
  if (!column.isBlob()) return column.getDouble();
  if (auto value = amf3::decode(column.getString())) return *value;
  throw SQLite::Exception("damaged blob");
}

}  // namespace

Storage::Storage(const std::filesystem::path& file) {
  try {
    std::filesystem::create_directories(file.parent_path());
    db_ = std::make_unique<SQLite::Database>(file.string(),
                                             SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // Two servers on one file would each overwrite what the other has stored.
    db_->exec(
        "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL;"
        "PRAGMA synchronous = NORMAL; BEGIN EXCLUSIVE; COMMIT");
    db_->createFunction("LAST_INSERT_ID", 0, false, nullptr, lastInsertId);
  } catch (const std::runtime_error& error) {
    const auto* fault = dynamic_cast<const SQLite::Exception*>(&error);
    // The BEGIN EXCLUSIVE above takes the lock at once, so a second server fails here at startup
    // and not at its first write.
    const bool inUse = fault && fault->getErrorCode() == SQLITE_BUSY;
    throw StartupError(fmt::format("cannot use {}: {}", file.string(),
                                   inUse ? "another server is running on it" : error.what()));
  }
}

Storage::~Storage() = default;

bool Storage::updateDb(const std::string& statement, const Value::List& values) {
  return selectDb(statement, values).has_value();
}

std::optional<Value::List> Storage::selectDb(const std::string& sql, const Value::List& values) {
  try {
    // Compiled anew for each call and finalized on leaving the block, by return or by exception,
    // so no statement stays open between calls.
    SQLite::Statement statement(*db_, sql);
    for (int index = 0; const Value& value : values) bindValue(statement, ++index, value);
    Value::List rows;
    while (statement.executeStep()) {
      Value& row = rows.emplace_back(Value::object());
      for (int i = 0; i < statement.getColumnCount(); ++i) {
        row.set(statement.getColumnName(i), readValue(statement.getColumn(i)));
      }
    }
    return rows;
  } catch (const SQLite::Exception& error) {
    Log::error(sql, error.what());
    return std::nullopt;
  }
}

}  // namespace zumel::server
