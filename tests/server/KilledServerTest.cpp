// The real server program, killed with no chance to end cleanly, must have stored all that it told
// its clients: it is started again on the same storage and asked.
#include <gmock/gmock.h>

#include <SQLiteCpp/Database.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "base/TimeUtil.h"
#include "net/rpc/Account.h"
#include "net/rpc/Battle.h"
#include "net/rpc/Quest.h"
#include "net/rpc/Scene.h"
#include "net/rpc/Seat.h"
#include "net/rpc/WorldBoss.h"
#include "servers/BattlePilot.h"
#include "servers/ServerProcess.h"
#include "servers/TestServer.h"
#include "support/Fixtures.h"

namespace zumel::server {
namespace {

using test::ScratchMariaDb;
using test::ServerProcess;
using test::WireClient;

Value argumentsOf(const Value::List& messages, std::string_view name) {
  for (const Value& message : messages) {
    if (message.at(0) == name) return Value::List(message.list().begin() + 1, message.list().end());
  }
  return {};
}

// The built content, with the world boss out all day: the real program runs on the real clock, and
// a test may run at any hour.
class AllDayBoss {
 public:
  AllDayBoss() {
    for (const auto& entry : std::filesystem::directory_iterator(defaultContentDir())) {
      const std::filesystem::path copy = folder_.path() / entry.path().filename();
      if (entry.path().filename() == Template::fileName) {
        std::filesystem::copy_file(entry.path(), copy);
      } else {
        std::filesystem::create_symlink(entry.path(), copy);
      }
    }
    SQLite::Database(folder_.path() / Template::fileName, SQLite::OPEN_READWRITE)
        .exec(
            "UPDATE Activity SET startTime = 'Date:time(hour|0)', "
            "endTime = 'Date:time(hour|23, min|59)' WHERE id = 'activity14'");
    // Each day has a boss of its own: the test must not see two.
    while (localTime(std::time(nullptr)).tm_hour == 23 &&
           localTime(std::time(nullptr)).tm_min == 59) {
      std::this_thread::sleep_for(std::chrono::seconds(1));
    }
  }
  std::vector<std::string> options(double hitPoints) const {
    return {"--content", folder_.path().string(), "--boss-hit-points",
            fmt::format("{}", hitPoints)};
  }

 private:
  test::TempDir folder_;
};

// The boss's damage, from the fight that the messages open, fought as its player would.
double strike(WireClient& player, const Value& record, const Value::List& opened) {
  const Value data = argumentsOf(opened, "onPrepareEnterBattle").at(0);
  if (!data.isMap()) return 0;
  const Value report = test::foughtReport(data, record["id"].text());
  player.call(RPC::exitBattle, report);
  return -report["damage"].number();
}

struct KilledServer : testing::TestWithParam<test::Backend> {
  void SetUp() override {
    if (!available(GetParam())) GTEST_SKIP() << "this machine has no MariaDB server";
    if (GetParam() == test::Backend::MariaDb) mariaDb.emplace();
  }

  const ScratchMariaDb* database() const { return mariaDb ? &*mariaDb : nullptr; }

  test::TempDir data;
  std::optional<ScratchMariaDb> mariaDb;
};

INSTANTIATE_TEST_SUITE_P(, KilledServer,
                         testing::Values(test::Backend::Sqlite, test::Backend::MariaDb),
                         test::backendName);

TEST_P(KilledServer, KeepsWhatItToldItsClients) {
  Value gold;
  {
    ServerProcess server(data.path(), database());
    WireClient ann(server.endpoint(), server.fingerprint());
    ASSERT_TRUE(server.enter(ann, "Ann").isMap());
    ann.call(RPC::takeQuest, "1");
    // The last that Ann is told: the first quest's reward.
    for (const Value& message : ann.call(RPC::completeQuest, "1")) {
      if (message.at(0) == "onDataChange" && message.at(1) == "gold") gold = message.at(2);
    }
    ASSERT_GT(gold.integer(), 0);
    server.kill();
  }
  // The storage is taken again at once: the lock of the one killed goes with it, as soon as the
  // database has noticed.
  const ServerProcess again(data.path(), database());
  WireClient ann(again.endpoint(), again.fingerprint());
  const Value record = again.enter(ann, "Ann");
  EXPECT_EQ(record["gold"], gold);
}

// MariaDB notices a killed server's connection a little later, and its lock goes only then: one
// that starts meanwhile waits for it. Here the next starts even before the kill.
TEST_P(KilledServer, OneStartedBeforeTheDatabaseHasNoticedWaitsForIt) {
  if (!mariaDb) GTEST_SKIP() << "a file's lock goes with its process";
  std::optional<ServerProcess> server(std::in_place, data.path(), database());
  {
    WireClient ann(server->endpoint(), server->fingerprint());
    ASSERT_TRUE(server->enter(ann, "Ann").isMap());
  }
  std::optional<ServerProcess> next;
  std::string refused;
  std::thread starting([&] {
    try {
      next.emplace(data.path(), database());
    } catch (const std::exception& error) {
      refused = error.what();
    }
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  server->kill();
  starting.join();
  ASSERT_TRUE(next) << refused;
  WireClient ann(next->endpoint(), next->fingerprint());
  EXPECT_TRUE(next->enter(ann, "Ann").isMap());
}

// A seat is stored with the request that took it, not when its holder leaves.
TEST_P(KilledServer, KeepsTheSeatsThatItGaveOut) {
  {
    ServerProcess server(data.path(), database());
    WireClient ann(server.endpoint(), server.fingerprint());
    ASSERT_TRUE(server.enter(ann, "Ann").isMap());
    ann.call(RPC::getSeat, "5");
    server.kill();
  }
  const ServerProcess again(data.path(), database());
  WireClient bo(again.endpoint(), again.fingerprint());
  ASSERT_TRUE(again.enter(bo, "Bo").isMap());
  Value seats;
  for (const Value& message : bo.call(RPC::getSeatData)) {
    if (message.at(0) == "onSeatData") seats = message.at(1);
  }
  EXPECT_EQ(seats["5"]["data"]["name"], "Ann");
  EXPECT_EQ(bo.call(RPC::getSeat, "5"), test::refusal("801")) << "Ann's guard still runs";
}

// Each strike is stored with the request that reported it: killed after it, the server has the
// boss's pool, its ranking and who struck first, and after the next kill, that the boss is dead.
TEST_P(KilledServer, KeepsTheWorldBossAsItsFightersLeftIt) {
  constexpr double hitPoints = 3000;
  const AllDayBoss content;
  double annHit = 0;
  {
    ServerProcess server(data.path(), database(), content.options(hitPoints));
    WireClient ann(server.endpoint(), server.fingerprint());
    const Value record = server.enter(ann, "Ann");
    annHit = strike(ann, record, ann.call(RPC::bossAttack));
    ASSERT_GT(annHit, 0);
    ASSERT_LT(annHit, hitPoints);
    server.kill();
  }
  {
    ServerProcess server(data.path(), database(), content.options(hitPoints));
    WireClient ann(server.endpoint(), server.fingerprint()),
        bo(server.endpoint(), server.fingerprint());
    EXPECT_EQ(server.enter(ann, "Ann")["b_boss"]["first"]["value"], 5000) << "paid, and kept";
    const Value record = server.enter(bo, "Bo");
    const Value status = argumentsOf(bo.call(RPC::bossStatus), "onBossRank");
    EXPECT_EQ(status.at(3), hitPoints - annHit);
    ASSERT_EQ(status.at(0).size(), 1u);
    EXPECT_EQ(status.at(0).list()[0]["name"], "Ann");

    bool dead = false;
    for (int fights = 0; fights < 10 && !dead; ++fights) {
      strike(bo, record, bo.call(RPC::bossAttack));
      dead = argumentsOf(bo.call(RPC::bossStatus), "onBossRank").at(2) == 1;
    }
    ASSERT_TRUE(dead);
    server.kill();
  }
  ServerProcess server(data.path(), database(), content.options(hitPoints));
  WireClient ann(server.endpoint(), server.fingerprint()),
      bo(server.endpoint(), server.fingerprint());
  const Value bos = server.enter(bo, "Bo")["b_boss"];
  EXPECT_EQ(bos["kill"]["value"], 20000);
  EXPECT_FALSE(bos.has("first")) << "Ann struck first";
  EXPECT_EQ(bo.call(RPC::bossAttack), test::refusal("c201")) << "a killed boss stays dead";
  EXPECT_EQ(argumentsOf(bo.call(RPC::bossStatus), "onBossRank").at(2), 1);
  // Online at the kill, Ann was paid for her share of the damage and her place.
  const Value anns = server.enter(ann, "Ann")["b_boss"];
  EXPECT_EQ(anns["first"]["value"], 5000);
  EXPECT_EQ(anns["hurt"]["value"], std::floor(annHit / 100));
  EXPECT_TRUE(anns.has("rank"));
}

}  // namespace
}  // namespace zumel::server
