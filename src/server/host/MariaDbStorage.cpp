// The storage on a MariaDB server, through its C client library and prepared statements only.
#include <errmsg.h>
#include <mysql.h>
#include <mysqld_error.h>

#include <unordered_map>
#include <utility>

#include "base/FileLookup.h"
#include "server/host/LcCodec.h"
#include "server/host/RetryWait.h"
#include "server/host/ServerLog.h"
#include "server/host/Storage.h"

namespace zumel::server {
namespace {

// Texts compare byte for byte, trailing spaces included, as they do in SQLite.
constexpr Storage::Dialect mariaDb{
    "BIGINT PRIMARY KEY AUTO_INCREMENT",
    " ENGINE=InnoDB CHARACTER SET utf8mb4 COLLATE utf8mb4_nopad_bin",
    "SELECT 1 FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? "
    "AND COLUMN_NAME = ?"};
constexpr size_t maxPrepared = 256;
constexpr unsigned connectSeconds = 10;
// Once the server has started, a try at a lost connection holds up everything else.
constexpr unsigned reconnectSeconds = 2;
constexpr unsigned binaryCharset = 63;
// Whole numbers up to this travel as integers, and so reach an integer column unrounded.
constexpr double maxExactInteger = 9007199254740992.0;

// What one bound parameter points at.
struct Parameter {
  long long integer = 0;
  double number = 0;
  std::string bytes;
  unsigned long length = 0;
  my_bool isNull = 0;
};

void bindValue(MYSQL_BIND& bind, Parameter& parameter, const Value& value) {
  bind.is_null = &parameter.isNull;
  if (value.isNull()) {
    bind.buffer_type = MYSQL_TYPE_NULL;
    parameter.isNull = 1;
  } else if (value.isBool() || (value.isNumber() && value.number() == std::trunc(value.number()) &&
                                std::abs(value.number()) <= maxExactInteger)) {
    parameter.integer = value.isBool() ? value.truthy() : static_cast<long long>(value.number());
    bind.buffer_type = MYSQL_TYPE_LONGLONG;
    bind.buffer = &parameter.integer;
  } else if (value.isNumber()) {
    parameter.number = value.number();
    bind.buffer_type = MYSQL_TYPE_DOUBLE;
    bind.buffer = &parameter.number;
  } else {
    const bool text = value.isText();
    parameter.bytes = text ? value.text() : LcCodec::encode(value);
    parameter.length = parameter.bytes.size();
    bind.buffer_type = text ? MYSQL_TYPE_STRING : MYSQL_TYPE_BLOB;
    bind.buffer = parameter.bytes.data();
    bind.buffer_length = parameter.length;
    bind.length = &parameter.length;
  }
}

bool isNumeric(enum_field_types type) {
  switch (type) {
    case MYSQL_TYPE_TINY:
    case MYSQL_TYPE_SHORT:
    case MYSQL_TYPE_LONG:
    case MYSQL_TYPE_INT24:
    case MYSQL_TYPE_LONGLONG:
    case MYSQL_TYPE_FLOAT:
    case MYSQL_TYPE_DOUBLE:
    case MYSQL_TYPE_DECIMAL:
    case MYSQL_TYPE_NEWDECIMAL: return true;
    default: return false;
  }
}

// What one column of the row being read points at.
struct Cell {
  double number = 0;
  unsigned long length = 0;
  my_bool isNull = 0;
  my_bool truncated = 0;
};

struct Failure : std::runtime_error {
  explicit Failure(const std::string& why, unsigned code = 0) : runtime_error(why), code(code) {}
  unsigned code;
};

// The connection is gone, rather than the statement wrong.
bool isLost(unsigned code) {
  switch (code) {
    case CR_SERVER_GONE_ERROR:
    case CR_SERVER_LOST:
    case CR_CONNECTION_ERROR:
    case CR_CONN_HOST_ERROR:
    case CR_SERVER_LOST_EXTENDED:
    case ER_CONNECTION_KILLED:
    case ER_SERVER_SHUTDOWN: return true;
    default: return false;
  }
}

// What may run again on a new connection without doing twice what the lost one may have done.
bool isRepeatable(const std::string& sql) { return sql == "BEGIN" || sql.starts_with("SELECT"); }

class MariaDbStorage final : public Storage {
 public:
  MariaDbStorage(const MariaDbUrl& url, std::chrono::milliseconds lockWait) : url_(url) {
    if (const auto why = connect(connectSeconds, lockWait)) {
      throw StartupError(fmt::format("cannot use {}: {}", url.text(), *why));
    }
  }

  ~MariaDbStorage() override { close(); }

  bool updateDb(const std::string& statement, const Value::List& values) override {
    return selectDb(statement, values).has_value();
  }

  // A lost connection is made again, at once and then after a growing wait. Until then, and for
  // the rest of a transaction that it cut short, statements fail; the server has undone the part
  // of that transaction that it had seen.
  std::optional<Value::List> selectDb(const std::string& sql, const Value::List& values) override {
    const bool begins = sql == "BEGIN", ends = sql == "COMMIT" || sql == "ROLLBACK";
    if (cutShort_) {
      if (!ends) return std::nullopt;
      cutShort_ = inTransaction_ = false;
      return sql == "ROLLBACK" ? std::optional(Value::List{}) : std::nullopt;
    }
    if (!db_ && !reconnect()) return std::nullopt;
    auto [result, lost] = attempt(sql, values);
    if (lost) {
      drop();
      if (inTransaction_) {
        cutShort_ = !ends;
        inTransaction_ = false;
        return std::nullopt;
      }
      if (isRepeatable(sql) && reconnect()) std::tie(result, lost) = attempt(sql, values);
    }
    if (result && begins) inTransaction_ = true;
    if (result && ends) inTransaction_ = false;
    return result;
  }

  const Dialect& dialect() const override { return mariaDb; }

 private:
  // Nothing, or why not. Another's lock is waited for that long at most.
  std::optional<std::string> connect(unsigned timeoutSeconds,
                                     std::chrono::milliseconds lockWait = {}) {
    db_ = mysql_init(nullptr);
    if (!db_) return "out of memory";
    mysql_options(db_, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    mysql_options(db_, MYSQL_OPT_CONNECT_TIMEOUT, &timeoutSeconds);
    if (!mysql_real_connect(db_, url_.host.c_str(), url_.user.c_str(), url_.password.c_str(),
                            url_.database.c_str(), url_.port, nullptr, 0)) {
      std::string why = mysql_error(db_);
      drop();
      return why;
    }
    // Held for as long as this connection lasts, which a killed server's does not.
    const Value lock = "zumel." + url_.database;
    auto locked = attempt("SELECT GET_LOCK(?, 0) AS `locked`", {lock});
    if (locked.first && locked.first->at(0)["locked"] != 1 && lockWait.count() > 0) {
      const double seconds = std::chrono::duration<double>(lockWait).count();
      Log::notice(fmt::format(
          "another server holds {}: waiting up to {} s for it, since one that was killed holds it "
          "until the database notices",
          url_.text(), seconds));
      locked = attempt("SELECT GET_LOCK(?, ?) AS `locked`", {lock, seconds});
      if (locked.first && locked.first->at(0)["locked"] == 1) {
        Log::notice(fmt::format("took {} once the other server had let go of it", url_.text()));
      }
    }
    if (!locked.first || locked.first->at(0)["locked"] != 1) {
      drop();
      return locked.first ? "another server is running on it" : "it cannot be locked";
    }
    return std::nullopt;
  }

  bool reconnect() {
    const auto now = RetryWait::Clock::now();
    if (!wait_.due(now)) return false;
    if (const auto why = connect(reconnectSeconds)) {
      if (!std::exchange(outage_, true)) {
        Log::error("lost", url_.text(), "and cannot reach it again:", *why);
      }
      wait_.failed(now);
      return false;
    }
    Log::info("connected again to", url_.text());
    outage_ = false;
    wait_.succeeded();
    return true;
  }

  // The rows, or nothing and whether the connection has been lost.
  std::pair<std::optional<Value::List>, bool> attempt(const std::string& sql,
                                                      const Value::List& values) {
    MYSQL_STMT* statement = nullptr;
    try {
      statement = prepared(sql);
      return {run(statement, values), false};
    } catch (const Failure& failure) {
      Log::error(sql, failure.what());
      if (statement) mysql_stmt_free_result(statement);
      return {std::nullopt, isLost(failure.code)};
    }
  }

  MYSQL_STMT* prepared(const std::string& sql) {
    if (const auto found = statements_.find(sql); found != statements_.end()) return found->second;
    if (statements_.size() >= maxPrepared) {
      for (auto& [text, statement] : statements_) mysql_stmt_close(statement);
      statements_.clear();
    }
    MYSQL_STMT* statement = mysql_stmt_init(db_);
    if (!statement) throw Failure("out of memory");
    if (mysql_stmt_prepare(statement, sql.data(), sql.size()) != 0) {
      const Failure failure(mysql_stmt_error(statement), mysql_stmt_errno(statement));
      mysql_stmt_close(statement);
      throw failure;
    }
    return statements_.emplace(sql, statement).first->second;
  }

  static Value::List run(MYSQL_STMT* statement, const Value::List& values) {
    const auto check = [&](bool good) {
      if (!good) throw Failure(mysql_stmt_error(statement), mysql_stmt_errno(statement));
    };
    if (mysql_stmt_param_count(statement) != values.size())
      throw Failure(fmt::format("{} values for {} parameters", values.size(),
                                mysql_stmt_param_count(statement)));
    std::vector<MYSQL_BIND> binds(values.size());
    std::vector<Parameter> parameters(values.size());
    for (size_t i = 0; i < values.size(); ++i) bindValue(binds[i], parameters[i], values[i]);
    check(binds.empty() || !mysql_stmt_bind_param(statement, binds.data()));
    check(mysql_stmt_execute(statement) == 0);

    std::unique_ptr<MYSQL_RES, decltype(&mysql_free_result)> meta(
        mysql_stmt_result_metadata(statement), mysql_free_result);
    if (!meta) return {};
    const unsigned count = mysql_num_fields(meta.get());
    const MYSQL_FIELD* fields = mysql_fetch_fields(meta.get());
    std::vector<MYSQL_BIND> columns(count);
    std::vector<Cell> cells(count);
    for (unsigned i = 0; i < count; ++i) {
      columns[i].is_null = &cells[i].isNull;
      columns[i].length = &cells[i].length;
      columns[i].error = &cells[i].truncated;
      if (isNumeric(fields[i].type)) {
        columns[i].buffer_type = MYSQL_TYPE_DOUBLE;
        columns[i].buffer = &cells[i].number;
      } else {
        columns[i].buffer_type = MYSQL_TYPE_BLOB;  // Read below, once its length is known.
      }
    }
    check(!mysql_stmt_bind_result(statement, columns.data()));

    Value::List rows;
    for (int fetched; (fetched = mysql_stmt_fetch(statement)) != MYSQL_NO_DATA;) {
      check(fetched != 1);
      Value& row = rows.emplace_back(Value::object());
      for (unsigned i = 0; i < count; ++i) {
        row.set(fields[i].name, readCell(statement, fields[i], cells[i], i));
      }
    }
    mysql_stmt_free_result(statement);
    return rows;
  }

  static Value readCell(MYSQL_STMT* statement, const MYSQL_FIELD& field, const Cell& cell,
                        unsigned index) {
    if (cell.isNull) return {};
    if (isNumeric(field.type)) return cell.number;
    std::string bytes(cell.length, '\0');
    if (cell.length > 0) {
      MYSQL_BIND bind{};
      bind.buffer_type = MYSQL_TYPE_BLOB;
      bind.buffer = bytes.data();
      bind.buffer_length = cell.length;
      if (mysql_stmt_fetch_column(statement, &bind, index, 0) != 0)
        throw Failure(mysql_stmt_error(statement), mysql_stmt_errno(statement));
    }
    if (field.charsetnr != binaryCharset) return bytes;
    if (auto value = LcCodec::decodeT(bytes)) return *value;
    throw Failure("damaged blob");
  }

  // The lock goes at once, not when the database's server gets round to the closed connection:
  // a server that starts again straight away must find it free.
  void close() {
    if (db_) attempt("SELECT RELEASE_LOCK(?)", {"zumel." + url_.database});
    drop();
  }

  void drop() {
    for (auto& [sql, statement] : statements_) mysql_stmt_close(statement);
    statements_.clear();
    if (db_) mysql_close(db_);
    db_ = nullptr;
  }

  const MariaDbUrl url_;
  MYSQL* db_ = nullptr;
  std::unordered_map<std::string, MYSQL_STMT*> statements_;
  bool inTransaction_ = false;
  bool cutShort_ = false;  // The connection went in the middle of a transaction.
  bool outage_ = false;    // Said once for each outage.
  RetryWait wait_{std::chrono::milliseconds(100), std::chrono::seconds(5)};
};

}  // namespace

std::unique_ptr<Storage> openMariaDb(const MariaDbUrl& url, std::chrono::milliseconds lockWait) {
  return std::make_unique<MariaDbStorage>(url, lockWait);
}

}  // namespace zumel::server
