// A MariaDB database for one test, on the throwaway server that ZUMEL_TEST_MARIADB names (with its
// password in ZUMEL_TEST_MARIADB_PASSWORD), or else on one that this process starts for itself
// when the machine has the MariaDB server. The database is dropped when the test ends.
#pragma once

#include <memory>
#include <optional>

#include "base/Value.h"
#include "server/host/MariaDbUrl.h"

namespace zumel::test {

class ScratchMariaDb {
 public:
  // Whether a server can be had. A test without one skips.
  static bool available();

  ScratchMariaDb();
  ScratchMariaDb(const ScratchMariaDb&) = delete;
  ~ScratchMariaDb();

  const server::MariaDbUrl& url() const { return url_; }
  // Runs a statement on a connection of its own, as another program would.
  Value::List query(const std::string& statement) const;

 private:
  server::MariaDbUrl url_;
};

}  // namespace zumel::test
