/*
 * Creates a database of a unique name on a MariaDB server, runs statements on it and drops it in
 * the end. The server is the one that the environment names, or else one that a script starts on
 * first need and that a function-local static keeps until the process exits. Creating and dropping
 * go through a copy of the URL without a database, while query() connects to the database itself.
 * Each statement has a connection of its own, so session state does not carry over from one to the
 * next.
 */
#include "servers/ScratchMariaDb.h"

#include <mysql.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "support/Fixtures.h"

namespace zumel::test {
namespace {

using server::MariaDbUrl;

// The server that this process started, which goes with the process.
struct OwnServer {
  OwnServer() {
    const std::string command =
        fmt::format("{}/scripts/throwaway-mariadb start {} {}", ZUMEL_SOURCE_DIR,
                    (dir.path() / "db").string(), getpid());
    // pclose() as the deleter also waits for the script to end. The script prints the URL on its
    // first line and the password on its second.
    std::unique_ptr<FILE, decltype(&pclose)> output(popen(command.c_str(), "r"), pclose);
    std::array<char, 256> line{};
    std::string lines;
    while (output && fgets(line.data(), line.size(), output.get())) lines += line.data();
    const size_t newline = lines.find('\n');
    if (newline == std::string::npos) throw std::runtime_error("the MariaDB server did not start");
    url = lines.substr(0, newline);
    // If no second newline follows, find() gives npos, the length stays huge, and substr() takes
    // all that is left.
    password = lines.substr(newline + 1, lines.find('\n', newline + 1) - newline - 1);
  }
  ~OwnServer() {
    const std::string command = fmt::format("{}/scripts/throwaway-mariadb stop {}",
                                            ZUMEL_SOURCE_DIR, (dir.path() / "db").string());
    [[maybe_unused]] const int ignored = std::system(command.c_str());
  }

  TempDir dir;
  std::string url, password;
};

bool hasServerProgram() {
  return std::system("command -v mariadbd mariadb-install-db >/dev/null 2>&1") == 0;
}

// The server's URL without a database, and its password.
std::pair<std::string, std::string> server() {
  if (const char* url = std::getenv("ZUMEL_TEST_MARIADB")) {
    const char* password = std::getenv("ZUMEL_TEST_MARIADB_PASSWORD");
    return {url, password ? password : ""};
  }
  // Built on the first call that finds no server in the environment, then shared by the later
  // ones. If the start throws, the next call tries again.
  static const OwnServer own;
  return {own.url, own.password};
}

struct Connection {
  explicit Connection(const MariaDbUrl& url) : db(mysql_init(nullptr)) {
    mysql_options(db, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    // A null name connects without choosing a database, which is needed while the database does
    // not exist yet.
    const char* database = url.database.empty() ? nullptr : url.database.c_str();
    if (!mysql_real_connect(db, url.host.c_str(), url.user.c_str(), url.password.c_str(), database,
                            url.port, nullptr, 0))
      throw std::runtime_error(std::string("cannot reach the test MariaDB: ") + mysql_error(db));
  }
  ~Connection() { mysql_close(db); }

  MYSQL* db;
};

// Plain statements on names of our own making: no value of a test's is ever written into one.
Value::List run(const MariaDbUrl& url, const std::string& statement) {
  const Connection connection(url);
  if (mysql_query(connection.db, statement.c_str()) != 0)
    throw std::runtime_error(statement + ": " + mysql_error(connection.db));
  std::unique_ptr<MYSQL_RES, decltype(&mysql_free_result)> result(mysql_store_result(connection.db),
                                                                  mysql_free_result);
  Value::List rows;
  // A statement such as CREATE DATABASE has no result set, so the list stays empty.
  if (!result) return rows;
  const unsigned count = mysql_num_fields(result.get());
  const MYSQL_FIELD* fields = mysql_fetch_fields(result.get());
  while (MYSQL_ROW row = mysql_fetch_row(result.get())) {
    // Values may hold zero bytes, so the lengths come from the library. An SQL NULL becomes a
    // default Value, not an empty text.
    const unsigned long* lengths = mysql_fetch_lengths(result.get());
    Value& entry = rows.emplace_back(Value::object());
    for (unsigned i = 0; i < count; ++i) {
      entry.set(fields[i].name, row[i] ? Value(std::string(row[i], lengths[i])) : Value());
    }
  }
  return rows;
}

}  // namespace

bool ScratchMariaDb::available() {
  static const bool available = std::getenv("ZUMEL_TEST_MARIADB") || hasServerProgram();
  return available;
}

ScratchMariaDb::ScratchMariaDb() {
  static std::atomic<int> made = 0;
  const auto [address, password] = server();
  // Process, count and time keep names apart on a shared server: the second database of process
  // 4242 at second 1700012345 is zumel_test_4242_2_12345.
  url_ = MariaDbUrl::parse(fmt::format("{}/zumel_test_{}_{}_{}", address, getpid(), ++made,
                                       std::time(nullptr) % 100000));
  // Set before the URL is copied, so that the copy can log in too.
  url_.password = password;
  MariaDbUrl admin = url_;
  admin.database.clear();
  run(admin, fmt::format("CREATE DATABASE `{}` CHARACTER SET utf8mb4", url_.database));
}

ScratchMariaDb::~ScratchMariaDb() {
  MariaDbUrl admin = url_;
  admin.database.clear();
  // An exception that left a destructor would end the process.
  try {
    run(admin, fmt::format("DROP DATABASE `{}`", url_.database));
  } catch (const std::exception&) {  // The server is going anyway.
  }
}

Value::List ScratchMariaDb::query(const std::string& statement) const {
  return run(url_, statement);
}

}  // namespace zumel::test
