/*
 * Tests the pet requests, from hiring and levelling to battle slots, draws and collections, by
 * sending them from a client to a running test server and reading the record afterwards. The
 * fixture gives each test the same start: no pets, none in battle, and 1000 of both petMoney and
 * money. A test then sets the exact purse it needs through arrange, or gives itself a pet through
 * own.
 */
#include <gmock/gmock.h>

#include "net/rpc/Pet.h"
#include "rules/Party.h"
#include "rules/Vocabulary.h"
#include "rules/script/ScriptEngine.h"
#include "server/host/PacketService.h"
#include "servers/TestServer.h"

namespace zumel {
namespace {

using server::Player;
using test::refusal;
using testing::Contains;

constexpr const char *knight = "1", *ranger = "2", *slime = "4", *dragon = "12";

struct PetRulesTest : testing::Test {
  PetRulesTest() {
    client.arrange([](Player& player) {
      player.set("b_pet", Value::object());
      player.set("b_battlePet", Value::object());
      player.set("petMoney", 1000);
      player.set("money", 1000);
    });
    client.takeMessages();
  }
  const PlayerRecord& record() const { return client.record(); }
  bool refused(const Value::List& messages) const { return client.refused(messages); }
  Value slot(int index) const { return record().get("b_battlePet", index); }
  // Writes the pet straight into the record, past the price and the checks of petEmploy. An entry
  // that is there already is replaced, which is how the collection test raises the slime from 4 to
  // 5.
  void own(const char* petId, int level) {
    client.arrange([&](Player& player) {
      player.set("b_pet", petId, Value::object({{"id", petId}, {"level", level}}));
    });
    client.takeMessages();
  }

  // Must stay above the client, which is built from it; members are destroyed in reverse, so the
  // client goes first.
  test::TestServer server;
  test::WireClient client{server, "阿青"};
};

// Each price held exactly is paid.
TEST_F(PetRulesTest, HiringAndLevellingCostPetMoneyOnce) {
  client.arrange([](Player& player) { player.set("petMoney", 100); });
  EXPECT_THAT(client.call(RPC::petEmploy, slime), Contains(Value::array({"onMessage", "202"})));
  EXPECT_EQ(record().get("b_pet", slime)["level"], 1);
  EXPECT_EQ(record().number("petMoney"), 0);
  // 40 is the price of the slime's second level: the refused hire must leave it whole for
  // petStrengthen to spend below.
  client.arrange([](Player& player) { player.set("petMoney", 40); });
  EXPECT_TRUE(refused(client.call(RPC::petEmploy, slime)));
  EXPECT_EQ(record().number("petMoney"), 40) << "nothing is paid for a pet that is owned";

  client.call(RPC::petStrengthen, slime);
  EXPECT_EQ(record().get("b_pet", slime)["level"], 2);
  EXPECT_EQ(record().number("petMoney"), 0);
  EXPECT_EQ(client.call(RPC::petEmploy, dragon), refusal("201"));
  EXPECT_TRUE(refused(client.call(RPC::petStrengthen, knight)));
  EXPECT_TRUE(refused(client.call(RPC::petEmploy, "999")));

  // The purse is still at 0, so the refusal below comes from the missing row and not from the
  // price.
  own(knight, 100);
  EXPECT_EQ(client.call(RPC::petStrengthen, knight), refusal("407")) << "no row for level 101";
}

// The quests that ask for a hire or a level-up read counters that only these requests raise.
TEST_F(PetRulesTest, HiresDrawsAndLevelUpsAreCountedForTheQuestsThatAskForThem) {
  ScriptEngine scripts;
  defineVocabulary(scripts, test::sampleContent().templates);
  // Runs a condition as a script with the record as its argument, so it sees whatever the requests
  // so far have left there.
  const auto met = [&](const char* condition) {
    return scripts.exec(condition, {record()}).ret.truthy();
  };
  EXPECT_EQ(client.call(RPC::petEmploy, dragon), refusal("201"));
  EXPECT_FALSE(met("Pet:employed()")) << "a refused hire is no hire";

  client.call(RPC::petEmploy, slime);
  EXPECT_TRUE(met("Pet:employed()"));
  EXPECT_FALSE(met("Pet:uplevel()"));
  client.call(RPC::petStrengthen, slime);
  EXPECT_TRUE(met("Pet:uplevel()"));
  client.call(RPC::petStrengthen, slime);
  EXPECT_EQ(record().number("ps"), 2);

  // A draw recruits a new pet as a hire does, and one already owned only pays back.
  for (int draw = 0; draw < 20; ++draw) client.call(RPC::petExchange, "normal");
  // The test began without pets, so the hired slime and each pet newly drawn raise "pe" by one
  // along with the size of b_pet; a draw of an owned pet raises neither.
  EXPECT_EQ(record().number("pe"), record().get("b_pet").size());
  EXPECT_EQ(record().number("ps"), 2);
}

TEST_F(PetRulesTest, APetStandsInOneSlotAndTheSlotsKeepWhatTheyWear) {
  own(knight, 7);
  own(ranger, 3);
  const Value sword = Value::object({{"id", "111"}, {"num", 1}});
  // Equipment is stored under the slot's number, not the pet's id, so it must still be there after
  // the knight and the ranger have both stood in slot 1.
  client.arrange([&](Player& player) { player.set("b_petEquip", 1, sword); });

  client.call(RPC::petSetBattle, knight, 2);
  EXPECT_EQ(slot(2), Value::object({{"id", knight}, {"level", 7}}));
  client.call(RPC::petSetBattle, knight, 1);
  EXPECT_TRUE(slot(2).isNull()) << "it moved";
  EXPECT_EQ(slot(1)["id"], knight);
  client.call(RPC::petSetBattle, ranger, 1);
  EXPECT_EQ(slot(1)["id"], ranger) << "the knight made room";
  EXPECT_FALSE(PetLogic::isBattlePet(record(), knight));
  EXPECT_EQ(record().get("b_petEquip", 1), sword);

  client.call(RPC::petStrengthen, ranger);
  EXPECT_EQ(slot(1)["level"], 4) << "the slot's entry follows the level";
  client.call(RPC::petExitBattle, ranger);
  EXPECT_TRUE(slot(1).isNull());
  EXPECT_TRUE(refused(client.call(RPC::petExitBattle, ranger)));
  // The slots are 1 and 2; these are the numbers just outside them.
  for (const int wrong : {0, 3})
    EXPECT_TRUE(refused(client.call(RPC::petSetBattle, ranger, wrong)));
  EXPECT_TRUE(refused(client.call(RPC::petSetBattle, slime, 1)));
}

TEST_F(PetRulesTest, FreeDrawsComeByDayAndByTimeAndTheRestCostDiamonds) {
  const auto draws = [&] { return record().get("b_petExchange"); };
  // The free advanced draw leaves 400, the second costs 100, the first super draw is free and the
  // second costs the last 300.
  client.arrange([](Player& player) { player.set("money", 100 + 300); });  // two draws exactly
  EXPECT_EQ(draws()["normal"], 10);
  EXPECT_EQ(draws()["advanced"], 1);

  client.call(RPC::petExchange, "advanced");
  EXPECT_EQ(draws()["advanced"], 0);
  EXPECT_EQ(record().number("money"), 400);
  client.call(RPC::petExchange, "advanced");
  EXPECT_EQ(record().number("money"), 300);

  const double now = server.clock().seconds();
  client.call(RPC::petExchange, "super");
  EXPECT_EQ(draws()["super"], now) << "the first is free";
  EXPECT_EQ(record().number("money"), 300);
  // One second short of three days, so this draw is paid. It must not start the wait again: the
  // draw one second later is free.
  server.clock().advance(259199);
  client.call(RPC::petExchange, "super");
  EXPECT_EQ(record().number("money"), 0);
  server.clock().advance(1);
  client.call(RPC::petExchange, "super");
  EXPECT_EQ(record().number("money"), 0);
  EXPECT_EQ(draws()["advanced"], 1) << "a new day has come meanwhile";

  client.arrange([](Player& player) { player.set("money", 5); });
  client.takeMessages();
  EXPECT_EQ(client.call(RPC::petExchange, "super"), refusal("7"));
  EXPECT_TRUE(refused(client.call(RPC::petExchange, "golden")));
}

TEST_F(PetRulesTest, ADrawnPetIsRevealedAndOneOwnedAlreadyPaysBack) {
  int owned = 0;
  for (int draw = 0; draw < 30; ++draw) {
    Id revealed, ownedAlready;
    const Value::List messages = client.call(RPC::petExchange, "normal");
    // onPetExchange names the pet that was drawn and onPetOwn one that was owned before. Both ids
    // are new for each draw, so a name from an earlier draw cannot count again.
    for (const Value& message : messages) {
      if (message.list().at(0).text() == "onPetExchange") revealed = message.list().at(1).text();
      if (message.list().at(0).text() == "onPetOwn") ownedAlready = message.list().at(1).text();
    }
    const Row* pet = test::sampleContent().templates.find("Pet", revealed);
    // Ends the test here on failure, since the lines below read through the pointer.
    ASSERT_TRUE(pet) << draw << Value(messages);
    EXPECT_LE(pet->integer("color"), 3) << "from the normal pool";
    EXPECT_TRUE(PetLogic::hasPet(record(), pet->id()));
    if (!ownedAlready.empty() && ownedAlready == revealed) ++owned;
  }
  EXPECT_GT(owned, 0);
  EXPECT_GT(record().number("petMoney"), 1000);
}

TEST_F(PetRulesTest, ACollectionIsClaimedOnceWhenEveryMemberIsRaised) {
  own(knight, 5);
  own(ranger, 5);
  // One level short: the claim is refused while the slime is at 4 and paid once it is at 5.
  own(slime, 4);
  EXPECT_EQ(client.call(RPC::getPetCo, "1"), refusal("16"));
  own(slime, 5);
  client.call(RPC::getPetCo, "1");
  EXPECT_TRUE(record().get("b_petCo").has("1"));
  EXPECT_EQ(client.call(RPC::getPetCo, "1"), refusal("603"));
  EXPECT_TRUE(refused(client.call(RPC::getPetCo, "99")));
}

}  // namespace
}  // namespace zumel
