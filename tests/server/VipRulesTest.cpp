/*
 * Checks what paying and waiting bring a character: the VIP level, the gift of each level and the
 * free diamonds. Most cases set the record directly, make a request as the client would, and then
 * read the refusal or the changed fields. The level follows the field `pay` however that is
 * changed, and the gifts and the diamonds in turn depend on the level.
 */
#include <gmock/gmock.h>

#include "net/rpc/Diamond.h"
#include "net/rpc/Vip.h"
#include "server/standin/VipRules.h"
#include "server/world/PlayerStore.h"
#include "servers/TestServer.h"

namespace zumel {
namespace {

using server::Player;
using server::VipRules;
using test::refusal;

struct VipRulesTest : testing::Test {
  void arrange(const std::function<void(Player&)>& change) {
    client.arrange(change);
    client.takeMessages();
  }
  double held(std::string_view field) const { return client.record().number(field); }
  VipRules& vip() { return server.world().host.modules.get<VipRules>(); }

  test::TestServer server;
  test::WireClient client{server, "阿青"};
};

TEST_F(VipRulesTest, PayingRaisesTheLevelWhichNeverFalls) {
  // 59 is not enough for the first level; together with the next 1000 it makes 1059, which reaches
  // level 4.
  arrange([&](Player& player) { vip().raisePay(player, 59); });
  EXPECT_EQ(held("vip"), 0);
  arrange([&](Player& player) { vip().raisePay(player, 1000); });
  EXPECT_EQ(held("pay"), 1059);
  EXPECT_EQ(held("vip"), 4);
  arrange([](Player& player) { player.set("pay", 0); });
  EXPECT_EQ(held("vip"), 4);
}

TEST_F(VipRulesTest, AGameMastersScriptMayPayIn) {
  ASSERT_TRUE(server.world().host.store.setGameMaster("阿青", true));
  // The script sets the field without going through `raisePay`, and the level rises all the same.
  client.call(RequestName{"gmCall"}, R"(player:set(1000, "pay"))");
  EXPECT_EQ(held("vip"), 4);
}

TEST_F(VipRulesTest, EachGiftIsPaidOnceAndOnlyFromItsLevel) {
  arrange([](Player& player) {
    player.set("vip", 2);
    // With an empty bag the gift lands in slot 1, where it is looked for below.
    player.set("b_bag", Value::object());
  });
  EXPECT_EQ(client.call(RPC::vipAward, 3), refusal("301"));
  client.call(RPC::vipAward, 2);
  EXPECT_EQ(client.record().get("b_vip", "2"), 1);
  EXPECT_EQ(client.record().get("b_bag", 1)["num"], 10) << "ten roasts";
  EXPECT_EQ(client.call(RPC::vipAward, 2), refusal("603"));
  client.call(RPC::vipAward, 0);
  EXPECT_NE(client.resultCode(), 0);

  // Leaves no room in the bag. A gift that cannot be handed over must not be marked as taken, or
  // it would be lost.
  arrange([](Player& player) { player.set("bag_max", 0); });
  EXPECT_EQ(client.call(RPC::vipAward, 1), refusal("50"));
  EXPECT_FALSE(client.record().get("b_vip").has("1"));
}

TEST_F(VipRulesTest, FreeDiamondsComeBackAfterMoreThanFifteenMinutes) {
  const double start = server.clock().seconds();
  arrange([&](Player& player) {
    // The field holds the second of the last collection, so this puts it exactly 900 seconds back.
    player.set("diamond", start - 900);
    player.set("money", 0);
  });
  EXPECT_EQ(client.call(RPC::getDiamond), refusal("16")) << "strictly more than 900 s";
  server.clock().advance(1);
  client.call(RPC::getDiamond);
  EXPECT_EQ(held("money"), 8);
  // Collecting sets the time to now, which is why the next call is refused again.
  EXPECT_EQ(held("diamond"), start + 1);
  EXPECT_EQ(client.call(RPC::getDiamond), refusal("16"));

  arrange([](Player& player) { player.set("vip", 12); });
  server.clock().advance(901);
  client.call(RPC::getDiamond);
  // The 8 from the first collection are still there. The bonus may or may not come, so both
  // amounts are right.
  EXPECT_THAT(held("money") - 8, testing::AnyOf(60, 140)) << "with or without the bonus";
}

}  // namespace
}  // namespace zumel
