// What players share outside their records, the world boss and the training seats, is stored with
// the request that changed it: a server started again on the same storage has it as it was.
#include <gmock/gmock.h>

#include <cmath>

#include "net/rpc/Battle.h"
#include "net/rpc/Guide.h"
#include "net/rpc/Seat.h"
#include "net/rpc/WorldBoss.h"
#include "servers/BattlePilot.h"
#include "servers/TestServer.h"
#include "support/Calendar.h"

namespace zumel {
namespace {

using test::refusal;
using test::WireClient;

Value argumentsOf(const Value::List& messages, std::string_view name) {
  for (const Value& message : messages) {
    if (message.at(0) == name) return Value::List(message.list().begin() + 1, message.list().end());
  }
  return {};
}

// The boss's damage, from the fight that the messages open, fought as its player would.
double strike(WireClient& player, const Value::List& opened) {
  const Value data = argumentsOf(opened, "onPrepareEnterBattle").at(0);
  const Value report = test::foughtReport(data, player.record().id());
  player.call(RPC::exitBattle, report);
  return -report["damage"].number();
}

struct RestartedWorld : testing::TestWithParam<test::Backend> {
  static constexpr double bossHitPoints = 3000;

  RestartedWorld() {
    test::advanceTo(server.clock(), 3, 19, 0);  // in the boss's window
  }
  void SetUp() override {
    if (!available(GetParam())) GTEST_SKIP() << "this machine has no MariaDB server";
  }
  static void toLevel(server::Player& player) { player.set("level", 10); }

  test::TestServer server{test::availableOr(GetParam()), [](server::Server::Options& options) {
                            options.bossHitPoints = bossHitPoints;
                          }};
};

INSTANTIATE_TEST_SUITE_P(, RestartedWorld,
                         testing::Values(test::Backend::Sqlite, test::Backend::MariaDb),
                         test::backendName);

TEST_P(RestartedWorld, KeepsTheBossItsRankingAndWhoStruckFirst) {
  double annHit = 0;
  {
    WireClient ann(server, "阿青");
    annHit = strike(ann, ann.call(RPC::bossAttack));
    ASSERT_GT(annHit, 0);
    ASSERT_TRUE(ann.record().get("b_boss").has("first"));
  }
  server.restart();
  WireClient ann(server, "阿青"), bo(server, "白石");
  EXPECT_EQ(ann.record().get("b_boss")["first"]["value"], 5000) << "paid, and kept";
  const Value status = argumentsOf(bo.call(RPC::bossStatus), "onBossRank");
  EXPECT_EQ(status.at(3), bossHitPoints - annHit);
  EXPECT_EQ(status.at(4), bossHitPoints);
  ASSERT_EQ(status.at(0).size(), 1u);
  EXPECT_EQ(status.at(0).list()[0]["name"], "阿青");

  const Value boss = argumentsOf(bo.call(RPC::bossAttack), "onPrepareEnterBattle");
  EXPECT_EQ(boss.at(0)["propList"]["9100"]["110"], bossHitPoints - annHit);
  for (int fights = 0; fights < 10 && !bo.record().get("b_boss").has("kill"); ++fights)
    strike(bo, bo.call(RPC::bossAttack));
  ASSERT_TRUE(bo.record().get("b_boss").has("kill"));
  EXPECT_FALSE(bo.record().get("b_boss").has("first")) << "someone else struck first";

  server.restart();
  WireClient again(server, "白石");
  EXPECT_TRUE(again.record().get("b_boss").has("kill"));
  EXPECT_EQ(again.call(RPC::bossAttack), refusal("c201")) << "a killed boss stays dead";
  EXPECT_EQ(argumentsOf(again.call(RPC::bossStatus), "onBossRank").at(2), 1);
}

TEST_P(RestartedWorld, KeepsTheSeatsAndEndsAnAbsentHoldersPeriodWhenItIsSeized) {
  {
    WireClient ann(server, "阿青");
    ann.arrange(toLevel);
    ann.call(RPC::getSeat, "5");
    ASSERT_EQ(ann.record().text("seatIndex"), "5");
  }
  server.restart();
  WireClient bo(server, "白石");
  const Value seats = argumentsOf(bo.call(RPC::getSeatData), "onSeatData").at(0);
  EXPECT_EQ(seats["5"]["data"]["name"], "阿青");
  EXPECT_EQ(bo.call(RPC::getSeat, "5"), refusal("801")) << "its holder's guard still runs";

  // Seized while she is away: her period ends then, and she is paid up to it, not to her return.
  server.clock().advance(600);
  bo.call(RPC::getSeat, "5");
  ASSERT_EQ(bo.record().text("seatIndex"), "5");
  const double seized = static_cast<double>(server.clock().seconds());
  server.clock().advance(3000);
  server.restart();
  WireClient ann(server, "阿青");
  EXPECT_EQ(ann.record().number("seatET"), seized);
  EXPECT_LE(ann.record().number("seatPT"), seized);
  EXPECT_EQ(ann.record().text("seatIndex"), "5") << "so that she can claim";
  const double exp = ann.record().number("exp");
  ann.call(RPC::getSeatReward);
  const double base = test::sampleContent().templates.get("MaxValue", 10)->number("playerExp");
  EXPECT_EQ(ann.record().number("exp"), exp + std::floor(base * 0.0005 * 1.5 * 600 / 60));
  WireClient boAgain(server, "白石");
  const Value held = argumentsOf(boAgain.call(RPC::getSeatData), "onSeatData").at(0);
  EXPECT_EQ(held["5"]["data"]["name"], "白石") << "one holder";
}

// Seized from one who is away, then from the next who has gone away too: each period ends at its
// own seizure, and the seat has one holder, the last.
TEST_P(RestartedWorld, ASeatSeizedTwiceWhileItsHoldersAreAwayEndsEachPeriodAtItsOwnSeizure) {
  const auto seize = [&](const char* name) {
    WireClient player(server, name);
    player.arrange(toLevel);
    player.call(RPC::getSeat, "5");
    EXPECT_EQ(player.record().text("seatIndex"), "5") << name;
    const double at = static_cast<double>(server.clock().seconds());
    server.clock().advance(600);
    return at;
  };
  seize("阿青");
  const double fromAnn = seize("白石");
  const double fromBo = seize("小蛮");
  server.restart();
  for (const auto& [name, seized] : {std::pair{"阿青", fromAnn}, std::pair{"白石", fromBo}}) {
    WireClient back(server, name);
    EXPECT_EQ(back.record().number("seatET"), seized) << name;
    EXPECT_EQ(back.record().text("seatIndex"), "5") << name;
    back.call(RPC::getSeatReward);
    EXPECT_EQ(back.record().text("seatIndex"), "0") << name;
    const Value seats = argumentsOf(back.call(RPC::getSeatData), "onSeatData").at(0);
    EXPECT_EQ(seats["5"]["data"]["name"], "小蛮") << "her claim frees nobody else's seat";
  }
}

// The holder's seat box watches these three; each comes, or the box shows what it showed.
TEST_P(RestartedWorld, AnOnlineHolderHearsOfTheSeizureInEveryFieldHisBoxWatches) {
  WireClient ann(server, "阿青"), bo(server, "白石");
  ann.call(RPC::getSeat, "5");
  server.clock().advance(600);
  ann.takeMessages();
  bo.call(RPC::getSeat, "5");
  Value::List heard = ann.takeMessages();
  for (const Value& message : ann.call(RPC::guide, "1")) heard.push_back(message);
  std::set<std::string> told;
  for (const Value& message : heard) {
    if (message.at(0) == "onDataChange") told.insert(message.at(1).text());
  }
  EXPECT_THAT(told, testing::IsSupersetOf({"seatET", "seatPT", "seatIndex"}));
  EXPECT_EQ(ann.record().number("seatET"), static_cast<double>(server.clock().seconds()));
}

}  // namespace
}  // namespace zumel
