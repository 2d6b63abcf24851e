/*
 * Parses database URLs into their parts and back into text, and expects malformed ones to throw
 * without repeating a password.
 */
#include <gmock/gmock.h>

#include "server/host/MariaDbUrl.h"

namespace zumel::server {
namespace {

TEST(MariaDbUrl, NamesUserHostPortAndDatabaseButNeverAPassword) {
  const MariaDbUrl url = MariaDbUrl::parse("mariadb://game@[::1]:3307/zumel_1");
  EXPECT_EQ(url.user, "game");
  // The brackets only keep the address's colons apart from the port's: host drops them, text()
  // restores them.
  EXPECT_EQ(url.host, "::1");
  EXPECT_EQ(url.port, 3307);
  EXPECT_EQ(url.database, "zumel_1");
  EXPECT_EQ(url.text(), "mariadb://game@[::1]:3307/zumel_1");
  EXPECT_EQ(MariaDbUrl::parse("mariadb://game@db/zumel").port, 3306);

  for (const char* bad :
       {"mysql://game@db/zumel", "mariadb://game:secret@db/zumel", "mariadb://db:3306/zumel",
        "mariadb://game@db:0/zumel", "mariadb://game@db:99999/zumel", "mariadb://game@db:33x/zumel",
        "mariadb://game@db/", "mariadb://game@db/a;b", "mariadb://game@/zumel"}) {
    // Caught by hand, since the message is checked as well as the type.
    try {
      MariaDbUrl::parse(bad);
      ADD_FAILURE() << bad;
    } catch (const std::invalid_argument& error) {
      EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr("secret"))) << bad;
    }
  }
}

}  // namespace
}  // namespace zumel::server
