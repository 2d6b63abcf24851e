// Where a MariaDB is, as an operator names it: mariadb://USER@HOST:PORT/NAME. The password never
// travels in the URL, since a command line is there for every user of the machine to read.
#pragma once

#include <string>

namespace zumel::server {

struct MariaDbUrl {
  // Throws std::invalid_argument for anything else, and for a URL that holds a password.
  static MariaDbUrl parse(std::string_view url);
  static bool names(std::string_view text) { return text.starts_with(scheme); }

  // Without the password.
  std::string text() const;

  static constexpr std::string_view scheme = "mariadb://";
  std::string user, host;
  unsigned port = 3306;
  std::string database;
  std::string password;
};

}  // namespace zumel::server
