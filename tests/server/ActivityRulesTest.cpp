#include <gmock/gmock.h>

#include "net/rpc/Apple.h"
#include "net/rpc/Banquet.h"
#include "net/rpc/BountyHunter.h"
#include "net/rpc/Guide.h"
#include "net/rpc/Quiz.h"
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
  client.call(RPC::gameDoAnswer, 8, 12.5);
  EXPECT_EQ(record().number("gold"), 180000);
  EXPECT_EQ(record().number("answerNum"), 1);
  EXPECT_TRUE(refused(client.call(RPC::gameDoAnswer, 11, 30)));
  EXPECT_TRUE(refused(client.call(RPC::gameDoAnswer, 10, 0.1))) << "faster than the clock runs";
  EXPECT_TRUE(refused(client.call(RPC::gameDoAnswer, 3, 100.5)));
  EXPECT_EQ(record().number("gold"), 180000);

  client.arrange([](Player& player) { player.set("answerNum", 10); });
  EXPECT_EQ(client.call(RPC::gameDoAnswer, 0, 40), refusal("c20"));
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

}  // namespace
}  // namespace zumel
