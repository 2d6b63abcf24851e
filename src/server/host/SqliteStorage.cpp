// The storage in one file of SQLite, which is the default.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <unordered_map>

#include "base/FileLookup.h"
#include "server/host/LcCodec.h"
#include "server/host/ServerLog.h"
#include "server/host/Storage.h"

namespace zumel::server {
namespace {

// The query binds the table's name first and the column's second, and gives a row only if the
// table has that column.
constexpr Storage::Dialect sqlite{"INTEGER PRIMARY KEY", "",
                                  "SELECT 1 FROM pragma_table_info(?) WHERE `name` = ?"};
// The server sends few different statements; more than this are not worth keeping.
constexpr size_t maxPrepared = 256;

// Lets SQL call LAST_INSERT_ID(), which SQLite lacks. The row id is that of the connection running
// the statement.
void lastInsertId(sqlite3_context* context, int, sqlite3_value**) {
  sqlite3_result_int64(context, sqlite3_last_insert_rowid(sqlite3_context_db_handle(context)));
}

// Lists and objects, which match none of the tests, are stored as encoded blobs. A bool is stored
// as 1 or 0, so readValue gives it back as a number.
void bindValue(SQLite::Statement& statement, int index, const Value& value) {
  if (value.isNull()) return statement.bind(index);
  if (value.isText()) return statement.bind(index, value.text());
  if (value.isBool()) return statement.bind(index, static_cast<int>(value.truthy()));
  if (value.isNumber()) return statement.bind(index, value.number());
  const std::string blob = LcCodec::encode(value);
  statement.bind(index, blob.data(), static_cast<int>(blob.size()));
}

Value readValue(const SQLite::Column& column) {
  if (column.isNull()) return {};
  if (column.isText()) return column.getString();
  if (!column.isBlob()) return column.getDouble();
  if (auto value = LcCodec::decodeT(column.getString())) return *value;
  // selectDb catches this, so one damaged blob fails the whole query rather than leaving a gap in
  // a row.
  throw SQLite::Exception("damaged blob");
}

class SqliteStorage final : public Storage {
 public:
  explicit SqliteStorage(const std::filesystem::path& file) {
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
      // Failures of the file system arrive here too, as they are also runtime errors; only
      // SQLite's own carry a code that can tell a locked file from the rest.
      const auto* fault = dynamic_cast<const SQLite::Exception*>(&error);
      const bool inUse = fault && fault->getErrorCode() == SQLITE_BUSY;
      throw StartupError(fmt::format("cannot use {}: {}", file.string(),
                                     inUse ? "another server is running on it" : error.what()));
    }
  }

  // True means that the statement ran, even if it changed no row: an empty list of rows is still a
  // value.
  bool updateDb(const std::string& statement, const Value::List& values) override {
    return selectDb(statement, values).has_value();
  }

  std::optional<Value::List> selectDb(const std::string& sql, const Value::List& values) override {
    // Declared outside the try so that the handler can reach the statement; it stays null when
    // preparing the SQL is what failed.
    SQLite::Statement* kept = nullptr;
    try {
      SQLite::Statement& statement = *(kept = &prepared(sql));
      // Resetting a statement keeps its bindings, so without this a call with fewer values would
      // reuse some from the call before.
      statement.clearBindings();
      // SQLite counts parameters from 1, hence the increment before use.
      for (int index = 0; const Value& value : values) bindValue(statement, ++index, value);
      Value::List rows;
      while (statement.executeStep()) {
        Value& row = rows.emplace_back(Value::object());
        for (int i = 0; i < statement.getColumnCount(); ++i) {
          row.set(statement.getColumnName(i), readValue(statement.getColumn(i)));
        }
      }
      statement.reset();  // Else a kept statement would hold its lock until its next use.
      return rows;
    } catch (const SQLite::Exception& error) {
      Log::error(sql, error.what());
      // Resetting reports the failed step's error once more, so reset() would throw out of this
      // handler; tryReset() only returns it.
      if (kept) kept->tryReset();
      return std::nullopt;
    }
  }

  const Dialect& dialect() const override { return sqlite; }

 private:
  // The reference holds until the next call, which may clear the whole cache: with 256 kept, the
  // next new statement empties it and is then the only one. SQL that does not compile throws and
  // is not kept.
  SQLite::Statement& prepared(const std::string& sql) {
    if (const auto found = statements_.find(sql); found != statements_.end()) return found->second;
    if (statements_.size() >= maxPrepared) statements_.clear();
    return statements_.try_emplace(sql, *db_, sql).first->second;
  }

  // Must stay declared before statements_: members are destroyed in reverse, and the statements
  // have to be finalized before their database closes.
  std::unique_ptr<SQLite::Database> db_;
  std::unordered_map<std::string, SQLite::Statement> statements_;
};

}  // namespace

std::unique_ptr<Storage> openSqlite(const std::filesystem::path& file) {
  return std::make_unique<SqliteStorage>(file);
}

}  // namespace zumel::server
