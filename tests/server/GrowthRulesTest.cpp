/*
 * Plays the training, forging, advancing and gem requests through a client wired to a test server,
 * and checks both what a call returns and what the character's record holds afterwards. A test
 * writes the player's state straight into the server with arrange and then makes its calls: an
 * empty answer means the request was ignored, a refusal that it was turned down with a code. The
 * calls of one test build on each other, so the gold, bags and sockets left by one step are where
 * the next one starts. ForgeTest inherits the server and client and adds a stocked character.
 */
#include <gmock/gmock.h>

#include "net/rpc/Equipment.h"
#include "net/rpc/Gem.h"
#include "net/rpc/Training.h"
#include "rules/Vocabulary.h"
#include "rules/script/ScriptEngine.h"
#include "servers/TestServer.h"

namespace zumel {
namespace {

using server::Player;
using test::refusal;
using testing::ElementsAre;
using testing::IsEmpty;

Value map(std::initializer_list<Value::Map::value_type> members) { return Value::object(members); }
// Key gives the id in the form that records hold, so a whole item can be compared with what the
// server stored.
Value item(int id, int num = 1) { return map({{"id", Key(id).id()}, {"num", num}}); }

struct GrowthRulesTest : testing::Test {
  void arrange(const std::function<void(Player&)>& change) {
    client.arrange(change);
    // Drops what the change itself pushed, so that the answer to the next call can be matched
    // message by message.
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
  // At level 5 the price is 5 × 1000 = 5000 gold, so 4999 is one short.
  EXPECT_EQ(client.call(RPC::train, "1"), refusal("6")) << "1000 for each level";
  // Kind 3 costs 10 money, as checked below; kind 4 is refused even with 12, under a code of its
  // own rather than the one for gold.
  EXPECT_EQ(client.call(RPC::train, "4"), refusal("7"));
  EXPECT_THAT(client.call(RPC::train, "5"), IsEmpty());
  EXPECT_THAT(client.call(RPC::saveTrain), IsEmpty()) << "nothing to save";

  // The rolls are random, so twenty are tried. None is saved, so b_train keeps its 240 and the
  // same bounds hold in each round; the gold is refilled because a round spends all 5000.
  for (int round = 0; round < 20; ++round) {
    arrange([](Player& player) { player.set("gold", 5000); });
    client.call(RPC::train, "1");
    EXPECT_EQ(number("gold"), 0);
    const Value& candidate = client.record().get("b_traint");
    // From 240 a roll may fall by 12 at most, to 228, and rise no further than the cap of 5 × 50 =
    // 250.
    EXPECT_GE(candidate["112"].number(), 228);
    EXPECT_LE(candidate["112"].number(), 250) << "50 for each level";
    // This value starts at 3, so a fall of more than 3 has to stop at zero.
    EXPECT_GE(candidate["211"].number(), 0);
    EXPECT_LE(candidate["221"].number(), 3);
  }
  arrange([](Player& player) { player.set("money", 10); });  // the price exactly
  client.call(RPC::train, "3");
  EXPECT_EQ(number("money"), 0);
  EXPECT_GE(client.record().get("b_traint")["112"].number(), 240) << "this kind never falls";
}

TEST_F(GrowthRulesTest, SavingStoresTheCandidateAndCancellingDropsIt) {
  arrange([](Player& player) {
    player.set("b_train", map({{"112", 10}}));
    player.set("b_traint", map({{"112", 30}, {"211", 5}, {"221", 0}}));
  });
  // The order is checked too: the stored values are pushed first, then the candidate as null.
  EXPECT_THAT(client.call(RPC::saveTrain),
              ElementsAre(Value::array({"onDataChange", "b_train",
                                        map({{"112", 30}, {"211", 5}, {"221", 0}})}),
                          Value::array({"onDataChange", "b_traint", Value()})));
  // The save has used up the candidate, so cancelling finds nothing to drop and pushes nothing.
  EXPECT_THAT(client.call(RPC::cancelTrain), IsEmpty());

  arrange([](Player& player) {
    player.set("b_pet", "3", map({{"level", 2}}));
    player.set("b_trainpt", "3", map({{"112", 8}}));
  });
  // Pet 3 has a candidate waiting, yet both requests are ignored until a battle slot names the
  // pet.
  EXPECT_THAT(client.call(RPC::petTrain, "3", "2"), IsEmpty()) << "not in battle";
  EXPECT_THAT(client.call(RPC::petSaveTrain, "3"), IsEmpty());
  arrange([](Player& player) { player.set("b_battlePet", "2", map({{"id", "3"}})); });
  client.call(RPC::petCancelTrain, "3");
  // Cancelling removes the candidate without storing it: b_trainp was never filled, and it stays
  // null.
  EXPECT_TRUE(client.record().get("b_trainpt", "3").isNull());
  EXPECT_TRUE(client.record().get("b_trainp", "3").isNull());
}

TEST_F(GrowthRulesTest, TrainingAtTheCapIsRefused) {
  arrange([](Player& player) {
    player.set("level", 1);
    player.set("gold", 1000);
    // All three values stand at their caps for level 1; for 112 that is 1 × 50. The gold is
    // exactly the price, so the refusal cannot be for want of it, and it must leave the gold
    // untouched.
    player.set("b_train", map({{"112", 50}, {"211", 10}, {"221", 6}}));
  });
  EXPECT_EQ(client.call(RPC::train, "1"), refusal("420"));
  EXPECT_EQ(number("gold"), 1000);
}

Value equip(int id, int level) { return item(id).set("level", level); }

// Stocks the character for the forging tests. The counts matter: 904 lies in two stacks, 4 + 3 =
// 7, while 906 is one short of what the advance of slot 1 takes.
struct ForgeTest : GrowthRulesTest {
  ForgeTest() {
    arrange([](Player& player) {
      player.set("level", 13);
      player.set("gold", 5000);
      player.set("bag_max", 8);
      player.set("gem_max", 8);
      player.set(
          "b_bag",
          map({{"1", item(904, 4)}, {"2", item(904, 3)}, {"3", item(905, 4)}, {"4", item(906)}}));
      player.set("b_gem", map({{"1", item(1011, 2)}, {"3", item(1011, 2)}, {"4", item(1021)}}));
      player.set("b_equip", map({{"1", equip(113, 12)}, {"8", equip(806, 0)}}));
      player.set("b_pet", "7", map({{"level", 3}}));
      player.set("b_battlePet", "2", map({{"id", "7"}}));
      // A pet's equipment is keyed by its battle slot in blocks of 50: slot 2 and position 3 give
      // 50 × (2 − 1) + 3 = 53.
      player.set("b_petEquip", "53", equip(302, 0));
    });
  }
};

TEST_F(ForgeTest, StrengtheningCostsGoldUpToTheCharactersLevel) {
  arrange([](Player& player) { player.set("gold", 1870); });  // the price exactly
  EXPECT_THAT(
      client.call(RPC::equipForge, "1"),
      ElementsAre(Value::array({"onDataChange", "gold", 0}),
                  Value::array({"onDataChange", Value::array({"b_equip", "1"}), equip(113, 13)})));
  // The piece is now at 13, the character's own level. The gold is 0 as well, yet the answer is c1
  // and not 6, so the level is tested before the price.
  EXPECT_EQ(client.call(RPC::equipForge, 1), refusal("c1"));
  EXPECT_THAT(client.call(RPC::equipForge, 2), IsEmpty()) << "nothing worn there";
  EXPECT_THAT(client.call(RPC::equipForge, 9), IsEmpty());

  arrange([](Player& player) { player.set("gold", 5000); });
  // The pet is named by its page of the party less one: the first pet, though in battle slot 2.
  client.call(RPC::petEquipForge, 1, "3");
  EXPECT_EQ(client.record().get("b_petEquip", 53), equip(302, 1));
  EXPECT_THAT(client.call(RPC::petEquipForge, 2, "3"), IsEmpty()) << "the party has one pet";
  EXPECT_THAT(client.call(RPC::petEquipForge, 0, "3"), IsEmpty());
  // The position must be the one on the pet's page, 3, not the storage key 53.
  EXPECT_THAT(client.call(RPC::petEquipForge, 1, 53), IsEmpty());

  arrange([](Player& player) { player.set("gold", 10); });
  EXPECT_EQ(client.call(RPC::equipForge, 8), refusal("6"));
  // The character's level of 31 is above the piece's 30 and there is gold to spare, so neither c1
  // nor 6 can apply; 151 comes from a separate limit and takes no gold.
  arrange([](Player& player) {
    player.set("level", 31);
    player.set("gold", 100000);
    player.set("b_equip", "8", equip(806, 30));
  });
  EXPECT_EQ(client.call(RPC::equipForge, 8), refusal("151"));
  EXPECT_EQ(number("gold"), 100000);
}

TEST_F(ForgeTest, AdvancingTakesTheMaterialsAndTheGoldFirstAndWritesTheSlotLast) {
  EXPECT_EQ(client.call(RPC::equipCreate, "1"), refusal("8")) << "one 魂晶 of two";
  arrange([](Player& player) {
    player.set("b_bag", "5", item(906));
    player.set("gold", 4000);  // the price exactly
  });
  // The recipe takes six of 904, four of 905 and two of 906. The first stack of 904 is emptied
  // before the second is touched: 4 + 3 − 6 leaves one in slot 2. The piece becomes 114 and keeps
  // its level of 12.
  const auto pushes = client.call(RPC::equipCreate, "1");
  ASSERT_FALSE(pushes.empty());
  EXPECT_EQ(pushes.back(),
            Value::array({"onDataChange", Value::array({"b_equip", "1"}), equip(114, 12)}));
  EXPECT_EQ(number("gold"), 0);
  EXPECT_TRUE(client.record().get("b_bag", 1).isNull());
  EXPECT_EQ(client.record().get("b_bag", 2), item(904));
  EXPECT_TRUE(client.record().get("b_bag", 3).isNull());
  EXPECT_TRUE(client.record().get("b_bag", 4).isNull());
  EXPECT_TRUE(client.record().get("b_bag", 5).isNull());

  EXPECT_THAT(client.call(RPC::equipCreate, "8"), IsEmpty()) << "no recipe";
  EXPECT_EQ(client.call(RPC::petEquipCreate, 1, "3"), refusal("8"));
}

// The quests that ask for an advance read a counter that only a done advance raises.
TEST_F(ForgeTest, AnAdvanceOfTheCharacterOrOfAPetMeetsTheQuestsThatAskForOne) {
  // This engine is separate from the server's. It runs the condition against the client's copy of
  // the record, so the counter has to have reached the client.
  ScriptEngine scripts;
  defineVocabulary(scripts, test::sampleContent().templates);
  const auto created = [&] {
    return scripts.exec("Equip:hasCreate()", {client.record()}).ret.truthy();
  };
  client.call(RPC::equipCreate, "1");
  client.call(RPC::equipCreate, "8");
  EXPECT_FALSE(created()) << "short of materials, and no recipe";

  arrange([](Player& player) { player.set("b_bag", "5", item(906)); });
  client.call(RPC::equipCreate, "1");
  EXPECT_TRUE(created());
  arrange([](Player& player) {
    // Replaces the whole bag with what the pet's recipe needs, so nothing left from the first
    // advance plays a part.
    player.set("b_bag", map({{"1", item(902, 6)}, {"2", item(903, 4)}, {"3", item(904, 3)}}));
    player.set("gold", 100000);
  });
  const Value before = client.record().get("b_petEquip", 53);
  client.call(RPC::petEquipCreate, 1, "3");
  // Makes sure that the pet's advance really happened; otherwise a wrong count below would not
  // tell which half failed.
  ASSERT_NE(client.record().get("b_petEquip", 53), before) << "the pet's piece has a recipe";
  EXPECT_EQ(number("ecNum"), 2);
}

TEST_F(ForgeTest, GemsGoInOneOfAKindAndComeOutIntoTheirBag) {
  client.call(RPC::gemOn, "1", "1");
  EXPECT_EQ(client.record().get("b_gem", 1), item(1011));
  EXPECT_EQ(client.record().get("b_equip", 1)["gems"], map({{"1", item(1011)}}));
  // Bag slot 3 holds 1011 as well, and the piece already has one. The next gem, a 1021, goes into
  // the next socket.
  EXPECT_EQ(client.call(RPC::gemOn, "1", "3"), refusal("60"));
  client.call(RPC::gemOn, "1", "4");
  EXPECT_EQ(client.record().get("b_equip", 1)["gems"], map({{"1", item(1011)}, {"2", item(1021)}}));
  EXPECT_THAT(client.call(RPC::gemOn, "1", "2"), IsEmpty()) << "an empty slot of the bag";
  EXPECT_THAT(client.call(RPC::petGemOn, 2, "3", "3"), IsEmpty()) << "no second pet to show";
  EXPECT_THAT(client.call(RPC::petGemOn, 0, "3", "3"), IsEmpty()) << "the character's page";
  client.call(RPC::petGemOn, 1, "3", "3");
  EXPECT_EQ(client.record().get("b_petEquip", 53)["gems"], map({{"1", item(1011)}}));
  EXPECT_EQ(client.record().get("b_gem", 3), item(1011)) << "from the slot that it names";
  // The gem came from bag slot 3 but returns to slot 1, the first stack of its kind: 1 + 1 = 2.
  client.call(RPC::petGemOff, 1, "3", 1);
  EXPECT_FALSE(client.record().get("b_petEquip", 53)["gems"].has("1")) << "out of the pet's piece";
  EXPECT_EQ(client.record().get("b_gem", 1), item(1011, 2)) << "to its kind in the bag";

  // Sockets are not renumbered: taking out gem 1 leaves the other one in socket 2.
  client.call(RPC::gemOff, "1", 1);
  EXPECT_EQ(client.record().get("b_equip", 1)["gems"]["2"], item(1021));
  EXPECT_FALSE(client.record().get("b_equip", 1)["gems"].has("1"));
  EXPECT_EQ(client.record().get("b_gem", 1), item(1011, 3));
  EXPECT_THAT(client.call(RPC::gemOff, "1", 1), IsEmpty()) << "taken out already";
  EXPECT_THAT(client.call(RPC::gemOff, "1", 5), IsEmpty());

  // Both slots of the gem bag are filled with other gems, so the one taken out has nowhere to go
  // and must stay in its socket.
  arrange([](Player& player) {
    player.set("gem_max", 2);
    player.set("b_gem", map({{"1", item(1031, 99)}, {"2", item(1032, 99)}}));
  });
  EXPECT_EQ(client.call(RPC::gemOff, "1", 2), refusal("50"));
  EXPECT_EQ(client.record().get("b_equip", 1)["gems"]["2"], item(1021)) << "undone";
}

TEST_F(ForgeTest, ThreeGemsOfAKindComposeIntoTheNext) {
  EXPECT_EQ(client.call(RPC::gemCompose, "1021"), refusal("c21"));
  // The two stacks hold 2 + 2 = 4. Three are taken, emptying slot 1 for the new 1012 and leaving
  // one in slot 3.
  client.call(RPC::gemCompose, "1011");
  EXPECT_EQ(client.record().get("b_gem", 1), item(1012)) << "where the first ones were";
  EXPECT_EQ(client.record().get("b_gem", 3), item(1011));
  EXPECT_THAT(client.call(RPC::gemCompose, "1013"), IsEmpty()) << "the top";
}

}  // namespace
}  // namespace zumel
