#include <gmock/gmock.h>

#include <thread>

#include "server/host/RetryWait.h"
#include "server/host/Storage.h"
#include "server/world/PlayerStore.h"
#include "servers/ScratchMariaDb.h"
#include "support/Fixtures.h"

namespace zumel::server {
namespace {

using namespace std::chrono_literals;

TEST(RetryWait, TriesAtOnceThenWaitsLongerEachTimeUpToItsBound) {
  RetryWait wait(100ms, 300ms);
  const RetryWait::Clock::time_point start{};
  EXPECT_TRUE(wait.due(start));
  wait.failed(start);
  EXPECT_FALSE(wait.due(start + 99ms));
  EXPECT_TRUE(wait.due(start + 100ms));
  wait.failed(start + 100ms);
  EXPECT_FALSE(wait.due(start + 299ms));
  wait.failed(start + 300ms);
  wait.failed(start + 700ms);
  EXPECT_FALSE(wait.due(start + 999ms)) << "bounded at 300 ms after the fourth failure";
  EXPECT_TRUE(wait.due(start + 1000ms));
  wait.succeeded();
  EXPECT_TRUE(wait.due(start));
  wait.failed(start);
  EXPECT_TRUE(wait.due(start + 100ms)) << "a success starts the waits over";
}

struct MariaDbStorage : testing::Test {
  void SetUp() override {
    if (!test::ScratchMariaDb::available()) GTEST_SKIP() << "this machine has no MariaDB server";
    db.emplace();
    store.emplace(openMariaDb(db->url()));
    record = Value::object({{"id", store->add("ann", "hash").id}, {"name", "ann"}, {"gold", 1}});
    save(1);
  }
  // As when the database's server restarts: the connection is gone, and its lock with it.
  // The server ends a killed connection's session, and frees its lock, a little later: under load,
  // later than the next statement of a test.
  void cutConnection() const {
    const std::string holder = "SELECT IS_USED_LOCK('zumel." + db->url().database + "') AS `id`";
    db->query("KILL CONNECTION " + db->query(holder).at(0)["id"].text());
    for (int tries = 0; tries < 500 && !db->query(holder).at(0)["id"].isNull(); ++tries) {
      std::this_thread::sleep_for(10ms);
    }
  }
  void save(int gold) {
    record.set("gold", gold);
    store->atomically([&] { store->save(record, {}); });
  }
  Value storedGold() { return store->load(record["id"].text()).value()["gold"]; }

  const test::LogCapture log;
  std::optional<test::ScratchMariaDb> db;
  std::optional<PlayerStore> store;
  Value record;
};

TEST_F(MariaDbStorage, ConnectsAgainAfterALostConnectionAndStoresWholeTransactionsOnly) {
  cutConnection();
  save(2);
  EXPECT_EQ(storedGold(), 2);
  EXPECT_THROW(openMariaDb(db->url(), 100ms), StartupError) << "the lock is held again";

  // Cut in the middle: none of the transaction is stored, and the next goes on.
  EXPECT_THROW(store->atomically([&] {
    store->save(record.set("gold", 3), {});
    cutConnection();
    store->save(record.set("name", "bo"), {});
  }),
               std::runtime_error);
  EXPECT_EQ(storedGold(), 2);
  save(4);
  EXPECT_EQ(storedGold(), 4);
}

TEST_F(MariaDbStorage, FailsCleanlyWhileItCannotConnectAndGoesOnOnceItCan) {
  cutConnection();
  {
    // Another server takes the database meanwhile: this one must not write beside it.
    const auto other = openMariaDb(db->url());
    EXPECT_THROW(save(5), std::runtime_error);
    EXPECT_THROW(save(5), std::runtime_error) << "and does not try again at once";
    EXPECT_TRUE(log.contains("another server is running on it"));
  }
  std::this_thread::sleep_for(250ms);  // Past the second wait.
  save(6);
  EXPECT_EQ(storedGold(), 6);
}

// A server that was killed holds its lock until the database notices that its connection is gone.
// One that starts meanwhile waits for it, and says so, but not for ever: another that still runs
// keeps it out.
TEST_F(MariaDbStorage, AStartWaitsABoundedTimeForTheLockOfAServerJustGone) {
  store.reset();
  auto going = openMariaDb(db->url());
  std::thread ending([&] {
    std::this_thread::sleep_for(300ms);
    going.reset();
  });
  const auto begun = std::chrono::steady_clock::now();
  std::unique_ptr<Storage> next;
  EXPECT_NO_THROW(next = openMariaDb(db->url()));
  ending.join();
  EXPECT_GE(std::chrono::steady_clock::now() - begun, 300ms);
  EXPECT_TRUE(log.contains("another server holds " + db->url().text() + ": waiting up to 10 s"));
  ASSERT_TRUE(next);
  EXPECT_TRUE(next->selectDb("SELECT 1 AS `one`", {}));

  try {
    openMariaDb(db->url(), 200ms);
    ADD_FAILURE() << "took the lock of a server that runs";
  } catch (const StartupError& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("another server is running on it"));
  }
}

}  // namespace
}  // namespace zumel::server
