#include <gmock/gmock.h>

#include "net/rpc/Operation.h"
#include "server/standin/OperationRules.h"
#include "servers/TestServer.h"

namespace zumel {
namespace {

using server::Player;
using test::refusal;

TEST(OperationRulesTest, EventsAreAnnouncedAndEachTierPaysOnceItsConditionHolds) {
  test::TestServer server;
  test::WireClient client(server, "阿青");
  // What each player is told as it enters.
  Value announced;
  client.arrange([&](Player& player) {
    announced = server.world().host.modules.get<server::OperationRules>().events(player);
  });
  EXPECT_EQ(announced.size(), 2u);
  EXPECT_EQ(announced["1"]["b_award"]["4"]["value"], 30);
  EXPECT_EQ(announced["1"]["b_award"]["1"]["items"].at(0)["id"], "953");

  client.arrange([](Player& player) { player.set("b_bag", Value::object()); });
  client.takeMessages();
  EXPECT_EQ(client.call(RPC::getOpAward, "1", "1"), refusal("16")) << "level 1 of 10";
  client.arrange([](Player& player) { player.set("level", 12); });
  client.takeMessages();
  client.call(RPC::getOpAward, 1, "1");
  EXPECT_EQ(client.record().get("b_act", 1)["t"]["1"], 1);
  EXPECT_EQ(client.record().get("b_bag", 1)["id"], "953");
  EXPECT_EQ(client.call(RPC::getOpAward, "1", "1"), refusal("603"));
  EXPECT_EQ(client.call(RPC::getOpAward, "1", "2"), refusal("16"));
  EXPECT_EQ(client.call(RPC::getOpAward, "2", "4"), refusal("16")) << "no such tier";
}

}  // namespace
}  // namespace zumel
