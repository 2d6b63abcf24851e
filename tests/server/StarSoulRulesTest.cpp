/*
 * Plays the star soul requests over the wire: drawing, collecting, selling, wearing and advancing.
 * Souls move between containers on the player's record, from the drawn ones to the bag and from
 * there to the character or a pet, and the tests fill those containers directly before each
 * sequence. Refusals come in two kinds, a numbered one that the player is told of and a silent one
 * seen only in the result code.
 */
#include <gmock/gmock.h>

#include "net/rpc/StarSoul.h"
#include "server/host/PacketService.h"
#include "servers/TestServer.h"

namespace zumel {
namespace {

using server::Player;
using test::refusal;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The id is stored as text, as the server's own records hold it, so whole souls can be compared
// with what a request leaves behind.
Value soul(int id, int level = 1, double exp = 0) {
  return Value::object({{"id", std::to_string(id)}, {"level", level}, {"exp", exp}});
}

// Slots are counted from 1, so a count equal to the container's size leaves none free.
Value slots(int count, int id) {
  Value container = Value::object();
  for (int slot = 1; slot <= count; ++slot) container.set(slot, soul(id));
  return container;
}

struct StarSoulRulesTest : testing::Test {
  void arrange(const std::function<void(Player&)>& change) {
    client.arrange(change);
    client.takeMessages();
  }
  const Value& at(std::string_view container, const Key& slot) const {
    return client.record().get(container, slot);
  }
  double number(std::string_view field) const { return client.record().number(field); }
  // Refused with no word to the player, as a request that no honest client sends.
  bool refused(const RequestName& request, const auto&... arguments) {
    // Both halves matter: an empty answer alone would not tell a rejected request from one that
    // succeeded quietly.
    return client.call(request, arguments...).empty() &&
           client.resultCode() == static_cast<int>(server::ResultCode::RequestError);
  }

  test::TestServer server;
  test::WireClient client{server, "阿青"};
};

TEST_F(StarSoulRulesTest, ADrawPaysItsTierAndLightsTheNext) {
  EXPECT_EQ(at("b_wainBtn", "btn1"), 1) << "a new character may draw the first tier";
  // Tier 2 is not lit yet, tier 1 is lit but there is no gold, and tier 6 does not exist, hence
  // three different outcomes.
  EXPECT_EQ(client.call(RPC::getWain, 2), refusal("405"));
  EXPECT_EQ(client.call(RPC::getWain, 1), refusal("6"));
  EXPECT_TRUE(refused(RPC::getWain, 6));

  arrange([](Player& player) { player.set("gold", 14000); });  // both draws exactly
  // The order is needed, since the first draw lights tier 2. Drawing tier 2 puts its own light out
  // and lights tier 3, while tier 1 stays lit.
  client.call(RPC::getWain, 1);
  client.call(RPC::getWain, 2);
  EXPECT_EQ(number("gold"), 0);
  EXPECT_EQ(client.record().get("b_wainBtn"),
            Value::object({{"btn1", 1}, {"btn2", 0}, {"btn3", 1}}));
  for (const auto& [slot, quality] : {std::pair{"1", 1}, {"2", 2}}) {
    const Row* item = test::sampleContent().templates.get("Item", at("b_wainTemp", slot)["id"]);
    ASSERT_TRUE(item);
    const int drawn = item->integer("color");
    // A draw yields the quality of its tier or the one above: tier 2 gives 2 or 3.
    EXPECT_TRUE(drawn == quality || drawn == quality + 1) << slot;
    EXPECT_EQ(at("b_wainTemp", slot)["level"], 1);
  }

  arrange([](Player& player) { player.set("b_wainTemp", slots(12, 2001)); });
  // The gold is 0 here, yet the answer is "401" and not the "6" for too little gold, so room is
  // checked before the price.
  EXPECT_EQ(client.call(RPC::getWain, 3), refusal("401"));
  EXPECT_EQ(number("gold"), 0) << "a refused draw costs nothing";
}

TEST_F(StarSoulRulesTest, SoulsMoveOnlyIntoFreeSlotsAndSellForEnergy) {
  arrange([](Player& player) {
    player.set("b_wainTemp",
               Value::object({{"2", soul(2001)}, {"5", soul(2004)}, {"7", soul(2006)}}));
    player.set("b_wainBag", Value::object({{"1", soul(2002)}}));
  });
  // Bag slot 1 is taken, so the soul goes to 2, the lowest free slot. Its old slot is then empty,
  // and collecting from it again is refused.
  EXPECT_THAT(client.call(RPC::collectWain, 5),
              ElementsAre(Value::array({"swap", "wainTemp", "5", "wainBag", "2"})));
  EXPECT_TRUE(refused(RPC::collectWain, 5));

  // Sells the two souls still in b_wainTemp and leaves the bag alone. The bag holds 2002 in slot 1
  // and the collected 2004 in slot 2: selling slot 2 brings 20, and clearing the rest brings 100.
  EXPECT_THAT(client.call(RPC::sellAllWain), Contains(Value::array({"onWainAllSell", 1300})));
  EXPECT_EQ(client.record().get("b_wainTemp").size(), 0);
  EXPECT_EQ(number("wainEnergy"), 1300);
  client.call(RPC::sellWain, 2);
  EXPECT_EQ(number("wainEnergy"), 1320);
  EXPECT_TRUE(refused(RPC::sellWain, 2));
  client.call(RPC::clearWainBag);
  EXPECT_EQ(number("wainEnergy"), 1420);
  EXPECT_EQ(client.record().get("b_wainBag").size(), 0);

  arrange([](Player& player) {
    player.set("b_wainTemp", Value::object({{"1", soul(2003)}}));
    player.set("b_wainBag", slots(16, 2001));
  });
  EXPECT_EQ(client.call(RPC::collectWain, 1), refusal("402"));
}

TEST_F(StarSoulRulesTest, EachMemberWearsOneSoulOfAKindInItsOwnSlots) {
  arrange([](Player& player) {
    player.set("b_wainBag",
               Value::object({{"1", soul(2001)}, {"2", soul(2001)}, {"3", soul(2002)}}));
    // Both pets are owned, but only 7 stands in battle, and only such a pet can wear a soul.
    player.set("b_pet", "7", Value::object({{"level", 1}}));
    player.set("b_pet", "8", Value::object({{"level", 1}}));
    player.set("b_battlePet", "2", Value::object({{"id", "7"}}));
  });
  EXPECT_THAT(client.call(RPC::wainOn, 1),
              ElementsAre(Value::array({"swap", "wainBag", "1", "wain", "1"})));
  // Bag slot 2 holds the same kind as the soul just put on. The pet may still wear it below,
  // because kinds are compared within one member, not across the team.
  EXPECT_EQ(client.call(RPC::wainOn, 2), refusal("403"));
  EXPECT_TRUE(refused(RPC::petWainOn, "8", 2)) << "not in battle";
  EXPECT_THAT(client.call(RPC::petWainOn, "7", 2),
              ElementsAre(Value::array({"swap", "wainBag", "2", "petWain", "51"})));

  EXPECT_TRUE(refused(RPC::wainOff, "8"));
  // The request names the pet's own slot 1, which the container holds as 51. The soul returns to
  // bag slot 1, free since the first wainOn.
  client.call(RPC::petWainOff, "7", "1");
  EXPECT_EQ(at("b_wainBag", 1)["id"], "2001");
  EXPECT_TRUE(client.record().get("b_petWain").map().empty());

  arrange([](Player& player) {
    // Odd slots get 2004 and even ones 2001, so all seven are full while 2002, the soul in bag
    // slot 3, is not worn yet. The refusal is therefore for want of a slot and not for a repeated
    // kind.
    for (int slot = 1; slot <= 7; ++slot) player.set("b_wain", slot, soul(2001 + slot % 2 * 3));
  });
  EXPECT_EQ(client.call(RPC::wainOn, 3), refusal("404"));
  arrange([](Player& player) { player.set("b_wainBag", slots(16, 2003)); });
  EXPECT_EQ(client.call(RPC::wainOff, 1), refusal("402"));
}

TEST_F(StarSoulRulesTest, AnAdvanceSpendsWhatTheLevelStillNeeds) {
  arrange([](Player& player) {
    player.set("wainEnergy", 40);
    player.set("b_wainBag", Value::object({{"1", soul(2001, 1, 20)}, {"2", soul(2006, 12)}}));
    player.set("b_petWain", "57", soul(2003, 1));
  });
  // Level 1 of this soul needs 50 and it has 20, so 30 of the 40 energy is spent and 10 remains.
  EXPECT_THAT(client.call(RPC::advanceWain, "wainBag", 1),
              Contains(Value::array({"onWainAdvance", "wainBag", soul(2001, 2, 0)})));
  EXPECT_EQ(number("wainEnergy"), 10);
  // The remaining 10 do not complete the level but are still put in as experience. With nothing
  // left, the next attempt is refused.
  client.call(RPC::advanceWain, "petWain", "57");
  EXPECT_EQ(at("b_petWain", 57), soul(2003, 1, 10)) << "all that is left";
  EXPECT_EQ(client.call(RPC::advanceWain, "petWain", "57"), refusal("406"));

  arrange([](Player& player) { player.set("wainEnergy", 5000); });
  // Energy is plentiful now, so the level 12 of this soul is what stops it.
  EXPECT_EQ(client.call(RPC::advanceWain, "wainBag", 2), refusal("407"));
  // Nothing is worn in that slot, and the ordinary bag is no container for souls.
  EXPECT_TRUE(refused(RPC::advanceWain, "wain", "1"));
  EXPECT_TRUE(refused(RPC::advanceWain, "bag", 1));
  EXPECT_EQ(number("wainEnergy"), 5000);
}

}  // namespace
}  // namespace zumel
