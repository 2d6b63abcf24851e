#include <gmock/gmock.h>

#include <cmath>

#include "net/rpc/Apple.h"
#include "net/rpc/Banquet.h"
#include "net/rpc/BountyHunter.h"
#include "net/rpc/Guide.h"
#include "net/rpc/Quiz.h"
#include "net/rpc/Seat.h"
#include "net/rpc/WorldBoss.h"
#include "rules/Activities.h"
#include "server/host/PacketService.h"
#include "servers/TestServer.h"
#include "support/Calendar.h"
#include "support/Fixtures.h"

namespace zumel {
namespace {

using server::Player;
using test::refusal;

struct ActivityRulesTest : testing::Test {
  ActivityRulesTest() {
    client.arrange([](Player& player) {
      player.set("level", 35);
      player.set("money", 30);
      player.set("vip", 0);
    });
    client.takeMessages();
  }
  const PlayerRecord& record() const { return client.record(); }
  bool refused(const Value::List& messages) const {
    return messages.empty() &&
           client.resultCode() == static_cast<int>(server::ResultCode::RequestError);
  }

  test::TestServer server;
  test::WireClient client{server, "阿青"};
};

TEST_F(ActivityRulesTest, AWonBountyPaysItsCardOnceAndDrawsANewTarget) {
  ASSERT_EQ(record().get("b_bhEl").map().size(), 3u);
  EXPECT_EQ(record().number("bhNum"), 10);
  for (int win = 1; win <= 3; ++win) {
    const Id el = record().get("b_bhEl", 2)["el"].text();
    const Id color = test::sampleContent().templates.get("Bh", el)->text("color");
    const double gold = record().number("gold"), petMoney = record().number("petMoney");
    client.call(RPC::bhEnter, "2");
    EXPECT_EQ(record().number("gold"), gold + BountyLogic::getGold(35, color));
    EXPECT_EQ(record().number("petMoney"), petMoney + BountyLogic::getPetMoney(35, color));
  }
  EXPECT_EQ(record().number("bhNum"), 7);
  EXPECT_EQ(record().number("bhCount"), 3);
  EXPECT_EQ(record().number("bhHasGet"), 1) << "a gift for every third win";

  const double petMoney = record().number("petMoney");
  client.call(RPC::bhGet);
  EXPECT_EQ(record().number("petMoney"), petMoney + 100);
  EXPECT_EQ(client.call(RPC::bhGet), refusal("16"));

  client.arrange([](Player& player) { player.set("bhNum", 0); });
  EXPECT_EQ(client.call(RPC::bhEnter, "1"), refusal("17"));
  EXPECT_TRUE(refused(client.call(RPC::bhEnter, "4")));
  EXPECT_TRUE(refused(client.call(RPC::bhGiveUp, "0")));
  EXPECT_TRUE(refused(client.call(RPC::bhEnter, "")));
}

TEST_F(ActivityRulesTest, BuysAreLimitedByTheVipLevelAndCostDiamonds) {
  client.call(RPC::bhBuy);
  EXPECT_EQ(record().number("bhNum"), 11);
  EXPECT_EQ(record().number("money"), 10);
  EXPECT_EQ(client.call(RPC::bhBuy), refusal("7"));
  client.arrange([](Player& player) { player.set("money", 100); });
  client.call(RPC::bhBuy);
  EXPECT_EQ(client.call(RPC::bhBuy), refusal("15")) << "VIP 0 buys twice a day";
  EXPECT_EQ(record().number("bhBuyNum"), 2);
  EXPECT_EQ(record().number("money"), 80);
}

TEST_F(ActivityRulesTest, AQuizRunPaysByTheClientsFormulaForATimeThatCouldBe) {
  test::advanceTo(server.clock(), 3, 22, 1);  // A run that began before ten counts.
  client.call(RPC::guide, "1");
  client.call(RPC::gameDoAnswer, 8, 12.5);
  EXPECT_EQ(record().number("gold"), 180000);
  EXPECT_EQ(record().number("answerNum"), 1);
  EXPECT_TRUE(refused(client.call(RPC::gameDoAnswer, 11, 30)));
  EXPECT_TRUE(refused(client.call(RPC::gameDoAnswer, 10, 0.1))) << "faster than the clock runs";
  EXPECT_TRUE(refused(client.call(RPC::gameDoAnswer, 3, 100.5)));
  EXPECT_EQ(record().number("gold"), 180000);

  client.arrange([](Player& player) { player.set("answerNum", 10); });
  EXPECT_EQ(client.call(RPC::gameDoAnswer, 0, 40), refusal("c20"));
  client.arrange([](Player& player) { player.set("answerNum", 0); });
  server.clock().advance(120);
  client.call(RPC::gameDoAnswer, 0, 40);
  EXPECT_EQ(client.resultCode(), static_cast<int>(server::ResultCode::RequestError));
}

TEST_F(ActivityRulesTest, ApplesCostTheirBandAndStopAtTheDaysTries) {
  client.call(RPC::appleGold);  // The first is free.
  EXPECT_EQ(record().number("gold"), 50000 + 5 * 10000);
  EXPECT_EQ(record().number("money"), 30);
  client.call(RPC::appleGold);
  client.call(RPC::appleGold);
  EXPECT_EQ(record().number("money"), 10);
  EXPECT_EQ(client.call(RPC::appleGold), refusal("7")) << "the fourth costs 20";
  EXPECT_TRUE(refused(client.call(RPC::appleGoldMulti))) << "ten at a time from VIP 2";

  client.arrange([](Player& player) {
    player.set("vip", 2);
    player.set("money", 1000);
  });
  client.call(RPC::appleGoldMulti);
  EXPECT_EQ(record().number("appleNum"), 7) << "VIP 2 has seven tries";
  EXPECT_EQ(record().number("money"), 1000 - 3 * 20 - 40);
  EXPECT_EQ(client.call(RPC::appleGold), refusal("c6"));
}

TEST_F(ActivityRulesTest, TheBanquetIsAttendedOnceADayInItsWindow) {
  test::advanceTo(server.clock(), 5, 11, 59);
  client.call(RPC::getParty);
  EXPECT_EQ(client.resultCode(), static_cast<int>(server::ResultCode::RequestError));
  server.clock().advance(60);
  client.call(RPC::guide, "1");  // Lets the vigour regained meanwhile arrive.
  const double vigor = record().number("vigor");
  client.call(RPC::getParty);
  EXPECT_EQ(record().number("vigor"), vigor + 20);
  EXPECT_EQ(client.call(RPC::getParty), refusal("16"));

  server.clock().advance(86400);
  client.call(RPC::guide, "1");
  const double regained = record().number("vigor") - vigor - 20;
  client.call(RPC::getParty);
  EXPECT_EQ(record().number("vigor"), vigor + regained + 40) << "a new day";
}

TEST_F(ActivityRulesTest, TheBossIsOnePoolForAllAndPaysItsRewardsOnce) {
  test::WireClient other{server, "白石"};
  other.arrange([](Player& player) { player.set("level", 5); });
  test::advanceTo(server.clock(), 3, 18, 59);
  client.call(RPC::guide, "1");  // A new day comes with new bounties.
  client.takeMessages();
  EXPECT_EQ(client.call(RPC::bossAttack), refusal("c202"));
  server.clock().advance(60);

  other.call(RPC::bossAttack);  // 30 000, and the first strike.
  int attacks = 0;
  while (!record().get("b_boss").has("kill") && attacks++ < 20) client.call(RPC::bossAttack);
  EXPECT_EQ(attacks, 11) << "90 000 a blow, to 970 000";
  EXPECT_EQ(client.call(RPC::bossAttack), refusal("c201"));
  const Value mine = record().get("b_boss");
  EXPECT_EQ(mine["kill"]["value"], 20000);
  EXPECT_EQ(mine["rank"]["value"], 20000) << "first place";
  EXPECT_EQ(mine["hurt"]["value"], 9700);
  EXPECT_FALSE(mine.has("first"));
  EXPECT_EQ(other.record().get("b_boss")["first"]["value"], 5000);
  EXPECT_EQ(other.record().get("b_boss")["rank"]["value"], 18000);

  const auto status = client.call(RPC::bossStatus);
  ASSERT_EQ(status.size(), 1u);
  const Value::List& rank = status[0].list();
  ASSERT_EQ(rank.size(), 6u);
  EXPECT_EQ(rank[0], "onBossRank");
  EXPECT_EQ(rank[1].list().size(), 2u);
  EXPECT_EQ(rank[2]["value"], 970000);
  EXPECT_EQ(rank[3], 1);
  EXPECT_EQ(rank[4], 0);
  EXPECT_EQ(rank[5], 1000000);

  const double gold = record().number("gold");
  client.call(RPC::bossReward);
  EXPECT_EQ(record().number("gold"), gold + 49700);
  EXPECT_EQ(client.call(RPC::bossReward), refusal("c203"));
}

TEST_F(ActivityRulesTest, ASeizedSeatEndsItsHoldersPeriodWhichIsClaimedOnce) {
  test::WireClient other{server, "白石"};
  client.arrange([](Player& player) { player.set("level", 10); });
  client.call(RPC::getSeat, "5");
  other.takeMessages();
  EXPECT_EQ(record().text("seatIndex"), "5");
  EXPECT_EQ(client.call(RPC::getSeat, "6"), refusal("c101"));
  EXPECT_EQ(other.call(RPC::getSeat, "5"), refusal("801")) << "guarded for five minutes";
  for (const char* seat : {"33", "05", "0", "1e99", "-3"}) {
    EXPECT_TRUE(other.call(RPC::getSeat, seat).empty()) << seat;
    EXPECT_EQ(other.resultCode(), static_cast<int>(server::ResultCode::RequestError));
  }

  server.clock().advance(600);
  other.call(RPC::getSeat, "5");
  client.call(RPC::guide, "1");
  EXPECT_EQ(other.record().text("seatIndex"), "5");
  EXPECT_EQ(record().number("seatET"), static_cast<double>(server.clock().seconds()));

  const double exp = record().number("exp");
  client.call(RPC::getSeatReward);
  const double base = test::sampleContent().templates.get("MaxValue", 10)->number("playerExp");
  EXPECT_EQ(record().number("exp"), exp + std::floor(base * 0.0005 * 1.5 * 600 / 60));
  EXPECT_EQ(record().text("seatIndex"), "0");
  EXPECT_TRUE(refused(client.call(RPC::getSeatReward)));
  EXPECT_EQ(other.record().text("seatIndex"), "5") << "the seat is the other's still";
}

}  // namespace
}  // namespace zumel
