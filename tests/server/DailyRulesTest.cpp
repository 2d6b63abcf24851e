/*
 * Checks what a player can earn each day: the rollover, the daily tasks with their score and
 * boxes, and the login and seven-day gifts. Tests write the record straight through arrange, move
 * the server's clock by whole days and send dailyRefresh, which does the reset. Refusals are
 * compared by their code, so the reason for a refusal is tested along with the refusal.
 */
#include <gmock/gmock.h>

#include "net/rpc/Activeness.h"
#include "net/rpc/Daily.h"
#include "net/rpc/Diamond.h"
#include "net/rpc/Reward.h"
#include "net/rpc/Shop.h"
#include "servers/TestServer.h"

namespace zumel {
namespace {

using server::Player;
using test::refusal;
using testing::IsEmpty;

constexpr double day = 24 * 3600;

struct DailyRulesTest : testing::Test {
  // Throws away the pushes that the change itself causes, so that the next call returns only its
  // own answer.
  void arrange(const std::function<void(Player&)>& change) {
    client.arrange(change);
    client.takeMessages();
  }
  double held(std::string_view field) const { return client.record().number(field); }
  double done(int task) const { return client.record().get("b_alive", task)["value"].number(); }

  test::TestServer server;
  test::WireClient client{server, "阿青"};
};

TEST_F(DailyRulesTest, TheRolloverResetsTheDayOnceAndLeavesTheRest) {
  EXPECT_EQ(client.record().get("b_alive").size(), 6u) << "set up at the first login";
  EXPECT_EQ(held("loginCount"), 1);
  EXPECT_EQ(held("sevenCount"), 1) << "the day of creation does not count";
  EXPECT_THAT(client.call(RPC::dailyRefresh), IsEmpty()) << "the same day";

  // A time other than zero and other than now, so that both a wrongful reset and a wrongful
  // renewal would show.
  const double claimed = server.clock().seconds() - 100;
  arrange([&](Player& player) {
    player.set("diamond", claimed);
    player.set("alive", 70);
    player.set("aliveOpen", 2);
    player.set("loginReward", 1);
    player.set("b_alive", "2", Value::object({{"value", 2}, {"max", 2}}));
    player.set("money", 33);
  });
  server.clock().advance(day);
  client.call(RPC::dailyRefresh);
  EXPECT_EQ(held("alive"), 0);
  EXPECT_EQ(held("aliveOpen"), 0);
  EXPECT_EQ(done(2), 0);
  EXPECT_EQ(held("loginCount"), 2);
  EXPECT_EQ(held("loginReward"), 0);
  EXPECT_EQ(held("sevenCount"), 2);
  EXPECT_EQ(held("diamond"), claimed) << "the free diamonds keep their own time";
  EXPECT_EQ(held("money"), 33);
  EXPECT_THAT(client.call(RPC::dailyRefresh), IsEmpty());
}

TEST_F(DailyRulesTest, TheCountsWrapAndTheSevenDaysEnd) {
  arrange([](Player& player) {
    player.set("loginCount", 5);
    player.set("sevenCount", 7);
  });
  server.clock().advance(day);
  client.call(RPC::dailyRefresh);
  // The login count runs from 1 to 5 and starts over, while the count of seven days stops for good
  // at 8.
  EXPECT_EQ(held("loginCount"), 1);
  EXPECT_EQ(held("sevenCount"), 8);
  EXPECT_EQ(held("sevenReward"), 1);
  EXPECT_EQ(client.call(RPC::getSevenReward, 8), refusal("16"));
  server.clock().advance(day);
  client.call(RPC::dailyRefresh);
  EXPECT_EQ(held("sevenCount"), 8);
}

TEST_F(DailyRulesTest, DeedsFillTheTasksAndTheScoreOpensTheBoxesInTurn) {
  arrange([](Player& player) {
    player.set("diamond", 0);
    player.set("money", 100);
  });
  client.call(RPC::getDiamond);
  EXPECT_EQ(done(5), 1);
  // One claim moves task 5 but does not finish it, and the score rises only when a task reaches
  // its maximum.
  EXPECT_EQ(held("alive"), 0);
  client.call(RPC::exchange, "953");
  EXPECT_EQ(done(4), 1);
  EXPECT_EQ(held("alive"), 10) << "the task is done";
  client.call(RPC::exchange, "951");
  EXPECT_EQ(done(4), 1) << "and counts no further";

  // The score is 10 here, too low for the first box. At 55 the first two open, but only in order:
  // with box 1 open, asking for 1 again or for 3 gets 603.
  EXPECT_EQ(client.call(RPC::aliveBox, 1), refusal("16"));
  arrange([](Player& player) { player.set("alive", 55); });
  client.call(RPC::aliveBox, 1);
  EXPECT_EQ(held("aliveOpen"), 1);
  EXPECT_EQ(client.call(RPC::aliveBox, 1), refusal("603"));
  EXPECT_EQ(client.call(RPC::aliveBox, 3), refusal("603"));
  client.call(RPC::aliveBox, 2);
  EXPECT_EQ(held("aliveOpen"), 2);
}

TEST_F(DailyRulesTest, EachDaysGiftIsPaidOnce) {
  EXPECT_EQ(client.call(RPC::getLoginReward, 2), refusal("16"));
  const Value::List paid = client.call(RPC::getLoginReward, 1);
  EXPECT_EQ(paid.back(), Value::array({"onGetLoginReward"})) << "after the pushes";
  EXPECT_EQ(client.record().get("b_bag", 2)["id"], "112") << "the swordsman's sword";
  EXPECT_EQ(client.call(RPC::getLoginReward, 1), refusal("603"));

  client.call(RPC::getSevenReward, 1);
  EXPECT_EQ(held("sevenReward"), 1);
  EXPECT_EQ(client.call(RPC::getSevenReward, 1), refusal("603"));
  // Leaves no free slot for the next gift.
  arrange([](Player& player) { player.set("bag_max", 2); });
  server.clock().advance(day);
  client.call(RPC::dailyRefresh);
  EXPECT_EQ(client.call(RPC::getSevenReward, 2), refusal("50"));
  // The claim set this to 1, the rollover cleared it to 0, and the refused claim must leave it so
  // that the gift can still be had once there is room.
  EXPECT_EQ(held("sevenReward"), 0) << "no room, no claim";
}

}  // namespace
}  // namespace zumel
