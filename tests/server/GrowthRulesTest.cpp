#include <gmock/gmock.h>

#include "net/rpc/Training.h"
#include "servers/TestServer.h"

namespace zumel {
namespace {

using server::Player;
using test::refusal;
using testing::ElementsAre;
using testing::IsEmpty;

Value map(std::initializer_list<Value::Map::value_type> members) { return Value::object(members); }
Value item(int id, int num = 1) { return map({{"id", Key(id).id()}, {"num", num}}); }

struct GrowthRulesTest : testing::Test {
  void arrange(const std::function<void(Player&)>& change) {
    client.arrange(change);
    client.takeMessages();
  }
  double number(std::string_view field) const { return client.record().number(field); }

  test::TestServer server;
  test::WireClient client{server, "阿青"};
};

TEST_F(GrowthRulesTest, TrainingCostsByKindAndRollsWithinTheCap) {
  arrange([](Player& player) {
    player.set("level", 5);
    player.set("gold", 4999);
    player.set("money", 12);
    player.set("b_train", map({{"112", 240}, {"211", 3}}));
  });
  EXPECT_EQ(client.call(RPC::train, "1"), refusal("6")) << "1000 for each level";
  EXPECT_EQ(client.call(RPC::train, "4"), refusal("7"));
  EXPECT_THAT(client.call(RPC::train, "5"), IsEmpty());
  EXPECT_THAT(client.call(RPC::saveTrain), IsEmpty()) << "nothing to save";

  for (int round = 0; round < 20; ++round) {
    arrange([](Player& player) { player.set("gold", 5000); });
    client.call(RPC::train, "1");
    EXPECT_EQ(number("gold"), 0);
    const Value& candidate = client.record().get("b_traint");
    EXPECT_GE(candidate["112"].number(), 228);
    EXPECT_LE(candidate["112"].number(), 250) << "50 for each level";
    EXPECT_GE(candidate["211"].number(), 0);
    EXPECT_LE(candidate["221"].number(), 3);
  }
  client.call(RPC::train, "3");
  EXPECT_EQ(number("money"), 2);
  EXPECT_GE(client.record().get("b_traint")["112"].number(), 240) << "this kind never falls";
}

TEST_F(GrowthRulesTest, SavingStoresTheCandidateAndCancellingDropsIt) {
  arrange([](Player& player) {
    player.set("b_train", map({{"112", 10}}));
    player.set("b_traint", map({{"112", 30}, {"211", 5}, {"221", 0}}));
  });
  EXPECT_THAT(client.call(RPC::saveTrain),
              ElementsAre(Value::array({"onDataChange", "b_train",
                                        map({{"112", 30}, {"211", 5}, {"221", 0}})}),
                          Value::array({"onDataChange", "b_traint", Value()})));
  EXPECT_THAT(client.call(RPC::cancelTrain), IsEmpty());

  arrange([](Player& player) {
    player.set("b_pet", "3", map({{"level", 2}}));
    player.set("b_trainpt", "3", map({{"112", 8}}));
  });
  EXPECT_THAT(client.call(RPC::petTrain, "3", "2"), IsEmpty()) << "not in battle";
  EXPECT_THAT(client.call(RPC::petSaveTrain, "3"), IsEmpty());
  arrange([](Player& player) { player.set("b_battlePet", "2", map({{"id", "3"}})); });
  client.call(RPC::petCancelTrain, "3");
  EXPECT_TRUE(client.record().get("b_trainpt", "3").isNull());
  EXPECT_TRUE(client.record().get("b_trainp", "3").isNull());
}

TEST_F(GrowthRulesTest, TrainingAtTheCapIsRefused) {
  arrange([](Player& player) {
    player.set("level", 1);
    player.set("gold", 1000);
    player.set("b_train", map({{"112", 50}, {"211", 10}, {"221", 6}}));
  });
  EXPECT_EQ(client.call(RPC::train, "1"), refusal("420"));
  EXPECT_EQ(number("gold"), 1000);
}

}  // namespace
}  // namespace zumel
