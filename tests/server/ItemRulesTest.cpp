/*
 * Checks wearing, using, selling, sorting and gaining items by sending requests to a test server
 * and reading the bags in the client's record. fillBag resets the bag, the worn equipment and the
 * gold, so the amounts that follow are absolute; field puts a pet into a battle slot, without
 * which its equipment requests are ignored. Gains are also tried directly through the server's
 * GainRules. The last test mixes moves at random and holds them to one invariant: the set of items
 * stays the same.
 */
#include <gmock/gmock.h>

#include "net/rpc/Equipment.h"
#include "net/rpc/Item.h"
#include "rules/Bags.h"
#include "server/standin/GainRules.h"
#include "servers/TestServer.h"

namespace zumel {
namespace {

using server::GainRules;
using server::Player;
using test::refusal;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int woodenSword = 111, ironSword = 112, frostSword = 113, staff = 131, cap = 201;
constexpr int slime = 901, purse = 951, notes = 952, roast = 953, giftBox = 955, ruby = 1011;

Value item(int id, int num = 1) { return Value::object({{"id", Key(id).id()}, {"num", num}}); }

struct ItemRulesTest : testing::Test {
  void fillBag(int capacity, const Value::Map& items) {
    client.arrange([&](Player& player) {
      player.set("bag_max", capacity);
      player.set("b_bag", items);
      player.set("b_equip", Value::object());
      player.set("gold", 0);
    });
    client.takeMessages();
  }
  void field(int petIndex, const char* petId) {
    client.arrange([&](Player& player) {
      player.set("b_pet", petId, Value::object({{"level", 1}}));
      player.set("b_battlePet", petIndex, Value::object({{"id", petId}}));
    });
    client.takeMessages();
  }
  int idAt(std::string_view container, int slot) const {
    return client.record().get(container, slot)["id"].integer();
  }
  // Reaches into the running server, so calls on it belong inside arrange, where the player is at
  // hand.
  GainRules& gains() { return server.world().host.modules.get<GainRules>(); }

  test::TestServer server;
  test::WireClient client{server, "阿青"};
};

TEST_F(ItemRulesTest, EquipmentChangesPlacesBySwapping) {
  fillBag(3, {{"1", item(woodenSword)}, {"2", item(ironSword)}, {"3", item(staff)}});
  EXPECT_THAT(client.call(RPC::equipOn, "1"),
              ElementsAre(Value::array({"swap", "bag", "1", "equip", "1"})));
  client.call(RPC::equipOn, 2);
  // The second sword takes the place of the first, which goes back to the bag slot that the second
  // came from.
  EXPECT_EQ(idAt("b_equip", 1), ironSword);
  EXPECT_EQ(idAt("b_bag", 2), woodenSword);
  EXPECT_EQ(client.call(RPC::equipOn, 3), refusal("51"));

  // Fills the slot that the first swap left empty. With three of three slots taken, there is no
  // room for what is taken off.
  client.arrange([](Player& player) { player.set("b_bag", 1, item(slime)); });
  client.takeMessages();
  EXPECT_EQ(client.call(RPC::equipOff, "1"), refusal("50"));
}

TEST_F(ItemRulesTest, APetWearsItsEquipmentInTheBlockOfItsBattleSlot) {
  fillBag(4, {{"2", item(cap)}});
  field(1, "1");
  field(2, "3");
  EXPECT_THAT(client.call(RPC::petEquipOn, "2", "2"), IsEmpty()) << "not in the party";
  client.call(RPC::petEquipOn, "3", "2");
  // Pet 3 stands in battle slot 2, so position 2 is stored at 50 × (2 − 1) + 2 = 52.
  EXPECT_EQ(idAt("b_petEquip", 52), cap);

  EXPECT_THAT(client.call(RPC::petEquipOff, "1", 52), IsEmpty()) << "the other pet's";
  client.call(RPC::petEquipOff, "3", "2");
  // The cap came from bag slot 2 but returns to the first free one.
  EXPECT_EQ(idAt("b_bag", 1), cap);
}

TEST_F(ItemRulesTest, UsingGivesWhatTheItemsScriptDescribes) {
  fillBag(3, {{"1", item(purse, 3)}, {"2", item(giftBox, 2)}, {"3", item(notes, 2)}});
  client.call(RPC::useItem, "1");
  EXPECT_EQ(client.record().number("gold"), 1000);
  // One purse is used but two remain in slot 1, so the bag is still full. The boxes' contents do
  // not fit, and the whole use is refused with both boxes kept.
  EXPECT_EQ(client.call(RPC::useItemAll, "2"), refusal("50"));
  EXPECT_EQ(client.record().get("b_bag", 2), item(giftBox, 2));

  // Using up the purses first frees a slot, which the boxes need for their two swords.
  client.call(RPC::useItemAll, "1");
  client.call(RPC::useItemAll, "2");
  client.call(RPC::useItemAll, "3");
  EXPECT_EQ(client.record().number("gold"), 3000);
  EXPECT_EQ(bags::count(client.record(), bags::bag, frostSword), 2);
  EXPECT_EQ(client.record().level(), 3);
}

TEST_F(ItemRulesTest, VigorIsRestoredUpToItsMaximumOnly) {
  fillBag(1, {{"1", item(roast, 3)}});
  client.arrange([](Player& player) { player.set("vigor", 70); });
  client.call(RPC::useItem, "1");
  EXPECT_EQ(client.record().number("vigor"), 90);
  client.call(RPC::useItem, "1");
  EXPECT_EQ(client.record().number("vigor"), 100) << "and not 110 of 100";
  client.call(RPC::useItem, "1");
  EXPECT_EQ(client.record().number("vigor"), 100);
}

TEST_F(ItemRulesTest, SellingPaysForTheStackAndHandsBackGems) {
  fillBag(
      4, {{"1", item(slime, 4)}, {"2", item(cap).set("gems", Value::object({{"3", item(ruby)}}))}});
  client.call(RPC::sellItem, "bag", "1");
  // Four at 5 gold each make 20.
  EXPECT_EQ(client.record().number("gold"), 20);
  // The cap holds a ruby. At level 1 the sale is refused; at level 10 it goes through and the ruby
  // lands in the gem bag.
  EXPECT_EQ(client.call(RPC::sellItem, "bag", "2"), refusal("52"));

  client.arrange([](Player& player) { player.set("level", 10); });
  client.call(RPC::sellItem, "bag", "2");
  EXPECT_EQ(client.record().get("b_bag").size(), 0);
  EXPECT_EQ(idAt("b_gem", 1), ruby);
}

TEST_F(ItemRulesTest, SortingClosesGapsWithSwapsAlone) {
  fillBag(16,
          {{"1", item(slime, 2)}, {"3", item(cap)}, {"10", item(frostSword)}, {"12", item(purse)}});
  for (const Value& message : client.call(RPC::sortItem, "bag")) EXPECT_EQ(message.at(0), "swap");
  EXPECT_EQ(
      client.record().get("b_bag"),
      Value::object(
          {{"1", item(frostSword)}, {"2", item(cap)}, {"3", item(purse)}, {"4", item(slime, 2)}}));
  // A bag already in order needs no swap, so nothing is sent.
  EXPECT_THAT(client.call(RPC::sortItem, "bag"), IsEmpty());
}

TEST_F(ItemRulesTest, GainsTopUpStacksAndLootStopsAtAFullBag) {
  fillBag(2, {{"2", item(slime, 90)}});
  const Value gold = Value::object({{"type", "gold"}, {"value", 7}});
  client.arrange([&](Player& player) {
    // Slot 2 takes 9 to reach 99 and slot 1 takes another 99, so 108 of the 120 fit and 12 are
    // left out. The cap finds no slot, while gold and the ruby take no room in this bag.
    EXPECT_THAT(gains().giveWhatFits(player, {item(slime, 120), item(cap), gold, item(ruby)}),
                ElementsAre(item(slime, 108), gold, item(ruby)));
  });
  EXPECT_EQ(bags::count(client.record(), bags::bag, slime), 198);
  EXPECT_EQ(client.record().number("gold"), 7);
}

TEST_F(ItemRulesTest, NoSequenceOfMovesMakesOrLosesAnItem) {
  fillBag(5, {{"1", item(woodenSword)},
              {"2", item(ironSword)},
              {"3", item(staff)},
              {"4", item(cap)},
              {"5", item(slime, 7)}});
  field(1, "1");
  field(2, "2");
  const auto possessions = [&] {
    // A multiset ignores where an item lies but still counts two equal ones, so it catches both a
    // copy and a loss.
    std::multiset<std::string> all;
    for (const BagType& type : bags::all) {
      for (const auto& [slot, held] : client.record().get(type.container).map()) {
        all.insert(held.describe());
      }
    }
    return all;
  };
  const auto before = possessions();

  // Mixes valid slots with numbers out of range, a fraction, a leading zero, a bag's name, a huge
  // number and null.
  const Value::List arguments{1, 2, "1", "2", "3", 4, "5", 0, -49, 51, 1.5, "01", "bag", 1e99, {}};
  // The fixed seed repeats the same sequence in each run, so a failing round can be reproduced.
  Random random(7);
  const auto any = [&] { return arguments[random.between(0, arguments.size() - 1)]; };
  const test::LogCapture malformedRequests;
  for (int round = 0; round < 150; ++round) {
    client.call(RPC::equipOn, any());
    // Pets 1 and 2 are in battle; 3 is not, which tries the path where the pet is not found.
    client.call(RPC::petEquipOn, random.between(1, 3), any());
    client.call(RPC::sortItem, any());
    client.call(RPC::equipOff, any());
    client.call(RPC::petEquipOff, random.between(1, 3), any());
    // Nothing held here may be consumed by using it, or the comparison below would fail.
    client.call(RPC::useItemAll, any());
    ASSERT_EQ(possessions(), before) << "round " << round;
  }
}

}  // namespace
}  // namespace zumel
