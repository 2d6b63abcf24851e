/*
 * Plays the daily activities against an in-process test server and checks what requests do to the
 * player's record and what they answer. A test first sets fields with arrange and moves the
 * server's clock to the hour it needs, then calls as the client would and compares balances before
 * and after. Activities with a battle go through fight, which turns the announced battle into a
 * report and can falsify it. Failures come in two kinds: refusal() is a message with a code,
 * refused() is no message and the result code RequestError.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "net/rpc/Apple.h"
#include "net/rpc/Banquet.h"
#include "net/rpc/Battle.h"
#include "net/rpc/BountyHunter.h"
#include "net/rpc/Guide.h"
#include "net/rpc/Quiz.h"
#include "net/rpc/Seat.h"
#include "net/rpc/WorldBoss.h"
#include "rules/Activities.h"
#include "server/host/PacketService.h"
#include "server/standin/LevelRules.h"
#include "servers/BattlePilot.h"
#include "servers/TestServer.h"
#include "support/Calendar.h"
#include "support/Fixtures.h"

namespace zumel {
namespace {

using server::Player;
using test::refusal;

// The arguments of the one message of that name; nothing if there is none.
Value argumentsOf(const Value::List& messages, std::string_view name) {
  for (const Value& message : messages) {
    const Value::List& parts = message.list();
    // Drops the name. It has just matched the first part, so the list has at least that one.
    if (message.at(0) == name) return Value::List(parts.begin() + 1, parts.end());
  }
  return {};
}

// Verdict and rewards as the server answered them, beside the report they answer, so that a test
// can work out the expected amounts from the damage claimed.
struct Exit {
  Value info, rewards;
  Value report;  // As the client gave it.
};

// Fights the battle that the messages open as its player would, and reports it, changed by `forge`.
Exit fight(test::WireClient& player, const Value::List& messages,
           const std::function<void(Value&)>& forge = {}) {
  // Needs the messages of the call that opened the battle: the announcement is found by name and
  // carries what the fight is played from.
  const Value data = argumentsOf(messages, "onPrepareEnterBattle").at(0);
  Value report = test::foughtReport(data, player.record().id());
  // Changes an otherwise honest report, so a bad verdict can be traced to the forged field alone.
  if (forge) forge(report);
  const Value exit = argumentsOf(player.call(RPC::exitBattle, report), "onServerExitBattle");
  return {exit.at(1), exit.at(2), report};
}

struct ActivityRulesTest : testing::Test {
  ActivityRulesTest() {
    client.arrange([](Player& player) {
      player.set("level", 35);
      player.set("money", 30);
      player.set("vip", 0);
    });
    // Bounties are offered at the next look at the day.
    server.clock().advance(60);
    client.pumpAWhile();
    // Tests compare a call's whole answer, so messages left from the setup are dropped here.
    client.takeMessages();
  }
  const PlayerRecord& record() const { return client.record(); }
  bool refused(const Value::List& messages) const {
    return messages.empty() &&
           client.resultCode() == static_cast<int>(server::ResultCode::RequestError);
  }

  // Small enough that the boss test can empty the pool within its ten fights.
  static constexpr double bossHitPoints = 3000;
  // Declared before the client, which refers to it and so must be destroyed first.
  test::TestServer server{
      [](server::Server::Options& options) { options.bossHitPoints = bossHitPoints; }};
  test::WireClient client{server, "阿青"};
};

TEST_F(ActivityRulesTest, ABountyIsFoughtAndAWonFightPaysItsCardOnce) {
  ASSERT_EQ(record().get("b_bhEl").map().size(), 3u);
  EXPECT_EQ(record().number("bhNum"), 10);
  // Targets of two colours are won, and each is paid by its card.
  for (const char* el : {"1", "5", "1"}) {
    // Slot 2 is overwritten before each fight, so the target is known whatever the server offered.
    client.arrange([&](Player& player) { player.set("b_bhEl", 2, Value::object({{"el", el}})); });
    const Id color = test::sampleContent().templates.get("Bh", el)->text("color");
    const double gold = record().number("gold"), petMoney = record().number("petMoney");
    const Exit exit = fight(client, client.call(RPC::bhEnter, "2"));
    ASSERT_EQ(exit.info["result"], 1) << el;
    EXPECT_EQ(record().number("gold"), gold + BountyLogic::getGold(35, color));
    EXPECT_EQ(record().number("petMoney"), petMoney + BountyLogic::getPetMoney(35, color));
    // The exit names gold alone, although pet money was paid as well.
    EXPECT_EQ(exit.rewards, Value::array({Value::object(
                                {{"type", "gold"}, {"value", BountyLogic::getGold(35, color)}})}));
  }
  EXPECT_EQ(record().number("bhCount"), 3);
  // A win that the inputs do not bear out spends the challenge, and leaves the target.
  const Value target = record().get("b_bhEl", 1);
  const Exit forged = fight(client, client.call(RPC::bhEnter, "1"),
                            [](Value& report) { report.set("inputs", Value::array()); });
  EXPECT_EQ(forged.info["result"], 3);
  EXPECT_EQ(record().get("b_bhEl", 1), target);
  EXPECT_EQ(record().number("bhCount"), 3);
  // Three wins and the forged report took 10 to 6, while bhCount above rose by the wins only.
  EXPECT_EQ(record().number("bhNum"), 6);
  EXPECT_EQ(record().number("bhHasGet"), 1) << "a gift for every third win";

  const double petMoney = record().number("petMoney");
  client.call(RPC::bhGet);
  EXPECT_EQ(record().number("petMoney"), petMoney + 100);
  EXPECT_EQ(client.call(RPC::bhGet), refusal("16"));

  client.arrange([](Player& player) { player.set("bhNum", 0); });
  EXPECT_EQ(client.call(RPC::bhEnter, "1"), refusal("17"));
  // No challenges are left at this point, yet the answer is not 17: the target is checked before
  // the count.
  EXPECT_TRUE(refused(client.call(RPC::bhEnter, "4")));
  EXPECT_TRUE(refused(client.call(RPC::bhGiveUp, "0")));
  EXPECT_TRUE(refused(client.call(RPC::bhEnter, "")));
}

// Their rewards count the level in whole tens, so below level 10 a bounty would pay nothing.
TEST_F(ActivityRulesTest, BountiesAreOfferedFromTheLevelAtWhichTheyPay) {
  test::WireClient newcomer(server, "阿岚");
  newcomer.arrange([](Player& player) {
    player.set("level", 9);
    player.set("money", 100);
  });
  EXPECT_TRUE(newcomer.record().get("b_bhEl").map().empty());
  EXPECT_EQ(newcomer.call(RPC::bhEnter, "1"), refusal("10"));
  EXPECT_EQ(newcomer.call(RPC::bhBuy), refusal("10"));
  EXPECT_EQ(newcomer.record().number("money"), 100);

  newcomer.arrange([&](Player& player) {
    auto& levels = server.world().host.modules.get<server::LevelRules>();
    // Levels up through experience instead of setting the field, so that the rules for a new level
    // run. The offers must then be there without the clock moving.
    levels.gainExp(player, 1);
    while (player.record().level() < 10) levels.gainExp(player, 100);
  });
  EXPECT_EQ(newcomer.record().get("b_bhEl").map().size(), 3u) << "as soon as the level comes";
  EXPECT_EQ(newcomer.record().number("bhNum"), 10);
  const Exit won = fight(newcomer, newcomer.call(RPC::bhEnter, "1"));
  EXPECT_EQ(won.info["result"], 1);
  EXPECT_GT(won.rewards.at(0)["value"].number(), 0);
}

TEST_F(ActivityRulesTest, BuysAreLimitedByTheVipLevelAndCostDiamonds) {
  client.arrange([](Player& player) { player.set("money", 20); });  // the price exactly
  client.call(RPC::bhBuy);
  EXPECT_EQ(record().number("bhNum"), 11);
  EXPECT_EQ(record().number("money"), 0);
  // This failed try does not use up a buy: the next one succeeds, and bhBuyNum ends at 2.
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
  // One fault at a time: a first argument of 11, then a time too short and one too long. The
  // unchanged gold below shows that none of them paid.
  EXPECT_TRUE(refused(client.call(RPC::gameDoAnswer, 11, 30)));
  EXPECT_TRUE(refused(client.call(RPC::gameDoAnswer, 10, 0.1))) << "faster than the clock runs";
  EXPECT_TRUE(refused(client.call(RPC::gameDoAnswer, 3, 100.5)));
  EXPECT_EQ(record().number("gold"), 180000);

  client.arrange([](Player& player) { player.set("answerNum", 10); });
  EXPECT_EQ(client.call(RPC::gameDoAnswer, 0, 40), refusal("c20"));
  client.arrange([](Player& player) { player.set("answerNum", 0); });
  // Tries are free again, so the call that drew c20 now fails on the hour alone, two minutes
  // later.
  server.clock().advance(120);
  client.call(RPC::gameDoAnswer, 0, 40);
  EXPECT_EQ(client.resultCode(), static_cast<int>(server::ResultCode::RequestError));
}

TEST_F(ActivityRulesTest, ApplesCostTheirBandAndStopAtTheDaysTries) {
  client.arrange([](Player& player) { player.set("money", 20); });  // two apples exactly
  client.call(RPC::appleGold);                                      // The first is free.
  EXPECT_EQ(record().number("gold"), 50000 + 5 * 10000);
  EXPECT_EQ(record().number("money"), 20);
  client.call(RPC::appleGold);
  client.call(RPC::appleGold);
  EXPECT_EQ(record().number("money"), 0);
  EXPECT_EQ(client.call(RPC::appleGold), refusal("7")) << "the fourth costs 20";
  EXPECT_TRUE(refused(client.call(RPC::appleGoldMulti))) << "ten at a time from VIP 2";

  client.arrange([](Player& player) {
    player.set("vip", 2);
    player.set("money", 1000);
  });
  // Asks for ten but takes the four tries that are left, 7 - 3: three at 20 and one at 40, so 1000
  // falls to 900.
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
  // Separates a day's natural regain from the 20 already granted, so the last check sees two
  // banquets, 20 + 20, and nothing else.
  const double regained = record().number("vigor") - vigor - 20;
  client.call(RPC::getParty);
  EXPECT_EQ(record().number("vigor"), vigor + regained + 40) << "a new day";
}

TEST_F(ActivityRulesTest, TheBossIsOnePoolForAllThatTakesWhatTheFightsDidAndPaysOnce) {
  test::WireClient other{server, "白石"};
  other.arrange([](Player& player) { player.set("level", 5); });
  test::advanceTo(server.clock(), 3, 18, 59);
  client.call(RPC::guide, "1");  // A new day comes with new bounties.
  client.takeMessages();
  EXPECT_EQ(client.call(RPC::bossAttack), refusal("c202"));
  server.clock().advance(60);
  const auto status = [&] { return argumentsOf(client.call(RPC::bossStatus), "onBossRank"); };

  const Exit first = fight(other, other.call(RPC::bossAttack));
  EXPECT_EQ(first.info["boss"], true) << "a lost boss fight leads back to town";
  // Damage is reported as a negative change of hit points, hence the sign.
  const double firstHit = -first.report["damage"].number();
  ASSERT_GT(firstHit, 0);
  EXPECT_EQ(other.record().get("b_boss")["first"]["value"], 5000);
  EXPECT_EQ(status().at(3), bossHitPoints - firstHit);

  // The next fight brings what is left of the pool. A report that its inputs do not bear out
  // takes nothing off.
  const Value::List opened = client.call(RPC::bossAttack);
  const Value boss = argumentsOf(opened, "onPrepareEnterBattle").at(0)["propList"]["9100"];
  // Entry 110 follows the shrinking pool, while 111 stays at the full 3000.
  EXPECT_EQ(boss["110"], bossHitPoints - firstHit);
  EXPECT_EQ(boss["111"], bossHitPoints);
  const Exit forged = fight(client, opened, [](Value& report) { report.set("damage", -1e6); });
  EXPECT_EQ(forged.info["result"], 3);
  EXPECT_EQ(status().at(3), bossHitPoints - firstHit);

  double mine = 0;
  // Ten fights at most, so that a boss that never falls fails the next assertion instead of
  // looping for ever.
  for (int fights = 0; fights < 10 && !record().get("b_boss").has("kill"); ++fights) {
    const Exit exit = fight(client, client.call(RPC::bossAttack));
    // The last blow counts for no more than what was left. With a first hit of 1000 and 1500 dealt
    // by this player since, a blow of 800 adds 500.
    mine += std::min(-exit.report["damage"].number(), bossHitPoints - firstHit - mine);
  }
  ASSERT_TRUE(record().get("b_boss").has("kill"));
  EXPECT_EQ(client.call(RPC::bossAttack), refusal("c201"));
  const Value rank = status();
  EXPECT_EQ(rank.at(1)["value"], mine);
  EXPECT_EQ(rank.at(2), 1);
  EXPECT_EQ(rank.at(3), 0);
  EXPECT_EQ(rank.at(4), bossHitPoints);
  ASSERT_EQ(rank.at(0).size(), 2u);
  // Index 1 is the second place, so it names whoever did less damage.
  EXPECT_EQ(rank.at(0).list()[1]["name"].text(), mine > firstHit ? "白石" : "阿青");

  const Value waiting = record().get("b_boss");
  // `first` went to the other player, who fought first; what waits here is the kill, the damage
  // share and the rank.
  EXPECT_FALSE(waiting.has("first"));
  EXPECT_EQ(waiting["kill"]["value"], 20000);
  // One per 100 points, rounded down: 2345 gives 23.
  EXPECT_EQ(waiting["hurt"]["value"], std::floor(mine / 100));
  const double gold = record().number("gold");
  client.call(RPC::bossReward);
  EXPECT_EQ(record().number("gold"),
            gold + 20000 + std::floor(mine / 100) + waiting["rank"]["value"].number());
  EXPECT_EQ(client.call(RPC::bossReward), refusal("c203"));
}

TEST_F(ActivityRulesTest, ASeizedSeatEndsItsHoldersPeriodWhichIsClaimedOnce) {
  test::WireClient other{server, "白石"};
  client.arrange([](Player& player) { player.set("level", 10); });
  client.call(RPC::getSeat, "5");
  // Clears the other's queue, so that the refusal below is compared alone.
  other.takeMessages();
  EXPECT_EQ(record().text("seatIndex"), "5");
  EXPECT_EQ(client.call(RPC::getSeat, "6"), refusal("c101"));
  EXPECT_EQ(other.call(RPC::getSeat, "5"), refusal("801")) << "guarded for five minutes";
  // Seats must be named exactly: 05 is refused although it reads as 5, and so is a number far out
  // of range such as 1e99.
  for (const char* seat : {"33", "05", "0", "1e99", "-3"}) {
    EXPECT_TRUE(other.call(RPC::getSeat, seat).empty()) << seat;
    EXPECT_EQ(other.resultCode(), static_cast<int>(server::ResultCode::RequestError));
  }

  // Ten minutes outlast the five of protection.
  server.clock().advance(600);
  other.call(RPC::getSeat, "5");
  client.call(RPC::guide, "1");
  EXPECT_EQ(other.record().text("seatIndex"), "5");
  // The old holder's period ends at the moment of the seizure, before any reward is claimed.
  EXPECT_EQ(record().number("seatET"), static_cast<double>(server.clock().seconds()));

  const double exp = record().number("exp");
  client.call(RPC::getSeatReward);
  const double base = test::sampleContent().templates.get("MaxValue", 10)->number("playerExp");
  // Per minute base * 0.0005 * 1.5, over 600 / 60 = 10 minutes: a base of 10000 gives 75.
  EXPECT_EQ(record().number("exp"), exp + std::floor(base * 0.0005 * 1.5 * 600 / 60));
  EXPECT_EQ(record().text("seatIndex"), "0");
  EXPECT_TRUE(refused(client.call(RPC::getSeatReward)));
  EXPECT_EQ(other.record().text("seatIndex"), "5") << "the seat is the other's still";
}

}  // namespace
}  // namespace zumel
