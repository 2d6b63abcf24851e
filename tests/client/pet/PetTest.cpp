/*
 * Tests the roster of pets, the detail panel over it, the level-up popup and the stat calculation
 * behind them. The fixture logs in with 300 pet money, a level 3 knight that fights and a level
 * 100 slime. Tests push changes as the server would, then compare cards, rows and requests. A tap
 * sends a request and leaves the player's data as it was, so a test pushes the new state where the
 * screens are to follow. The detail keeps touches from the roster and must give them back when it
 * closes.
 */
#include <gmock/gmock.h>

#include "client/pet/PetInfoPanel.h"
#include "client/pet/PetListPanel.h"
#include "client/pet/PetUpPanel.h"
#include "clients/TestClient.h"
#include "engine/Label.h"
#include "support/Fixtures.h"
#include "ui/Button.h"

namespace zumel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char *knight = "1", *ranger = "2", *slime = "4", *archer = "5", *wolf = "6";

Value pet(const char* id, int level) { return Value::object({{"id", id}, {"level", level}}); }

struct PetTest : testing::Test {
  PetTest() {
    // b_battlePet maps a slot to the pet in it: the knight stands in slot 2 and slot 1 is empty.
    client.enterScene(Value::object(
        {{"petMoney", 300},
         {"b_pet", Value::object({{knight, pet(knight, 3)}, {slime, pet(slime, 100)}})},
         {"b_battlePet", Value::object({{"2", pet(knight, 3)}})}}));
    client.takeRequests();
  }

  // The panel can be had without opening it, which the popup's test relies on.
  PetListPanel& roster() { return client.core().screens.get<PetListPanel>(); }
  // The pets of the first page of a tab, as the cards show them.
  std::vector<Id> cards() {
    std::vector<Id> ids;
    for (Node* node : client.shownNodes()) {
      // Cards that hold no pet have an empty id and are left out.
      if (auto* card = dynamic_cast<PetListCell*>(node); card && !card->petId().empty()) {
        ids.push_back(card->petId());
      }
    }
    return ids;
  }
  // Throws when the pet has no card in sight, so callers never hold a null.
  PetListCell& card(const char* petId) {
    for (Node* node : client.shownNodes()) {
      if (auto* card = dynamic_cast<PetListCell*>(node); card && card->petId() == petId)
        return *card;
    }
    throw std::runtime_error("no card");
  }
  // Its caption, then its cost.
  std::vector<std::string> shownOn(PetListCell& card) {
    // Gathers texts from any depth below the card. The tests compare them as a superset, since a
    // card may show others too.
    std::vector<std::string> texts;
    for (Node* node : client.shownNodes()) {
      auto* text = dynamic_cast<Text*>(node);
      for (Node* up = node; text && up; up = up->parent()) {
        if (up == &card) texts.push_back(text->text());
      }
    }
    return texts;
  }
  // Taps the first button found beneath the card. A pet without a card makes card() throw, but a
  // card without a button leaves the call without effect.
  void tapButtonOf(const char* petId) {
    for (Node* node : client.shownNodes()) {
      auto* button = dynamic_cast<Button*>(node);
      for (Node* up = node; button && up; up = up->parent()) {
        if (up == &card(petId)) return client.tap(*button);
      }
    }
  }

  test::ScriptedClient client;
};

TEST_F(PetTest, TheRosterListsFightersThenOwnedPetsByQualityThenTheRest) {
  client.open("PetListPanel");
  client.saveGallery("PetListPanel");
  // The knight leads because it fights, the slime follows as owned, and the other three are still
  // to be hired.
  EXPECT_THAT(cards(), ElementsAre(knight, slime, archer, wolf, ranger));
  EXPECT_TRUE(client.findImage("res/ui/pet/battle.png"));
  // At level 100 there is no next level to pay for, hence N/A. The knight's 120 buys its next
  // level, the wolf's 300 hires it.
  EXPECT_THAT(shownOn(card(slime)), testing::IsSupersetOf({"升级", "Lv100", "N/A"}));
  EXPECT_THAT(shownOn(card(knight)), testing::IsSupersetOf({"升级", "Lv3", "120"}));
  EXPECT_THAT(shownOn(card(wolf)), testing::IsSupersetOf({"招募", "Lv0", "300"}));

  // The slime enters slot 1 and the knight leaves slot 2, so the slime now leads and the knight
  // drops to the owned ones.
  client.push("b_battlePet", 1, pet(slime, 100));
  client.push("b_battlePet", 2, {});
  EXPECT_THAT(cards(), ElementsAre(slime, knight, archer, wolf, ranger));
  client.push("b_pet", wolf, pet(wolf, 1));
  EXPECT_THAT(cards(), ElementsAre(slime, knight, wolf, archer, ranger)) << "among the owned";

  client.tapText("神话佣兵");
  EXPECT_EQ(cards().size(), 3u);
  // A second tap on the chosen tab must still end with page 3 current.
  client.tapText("神话佣兵");
  EXPECT_EQ(roster().currentPage(), 3);
}

TEST_F(PetTest, ACardHiresWhatThePlayerCanPayAndOffersTheHuntOtherwise) {
  client.open("PetListPanel");
  // The 300 at hand are exactly the wolf's price. The knight's 120 are accepted after it, because
  // sending a request takes nothing from the client's sum.
  tapButtonOf(wolf);
  tapButtonOf(knight);
  EXPECT_THAT(client.takeRequests(),
              ElementsAre(R"(["petEmploy", "6"])", R"(["petStrengthen", "1"])"));
  tapButtonOf(ranger);  // 600
  EXPECT_TRUE(client.shows("佣兵值不足，前往获取佣兵值?"));
  client.saveGallery("PetListPanel-short");
  client.tapText("取消");
  EXPECT_THAT(client.takeRequests(), IsEmpty());
  EXPECT_TRUE(roster().isOpen());
}

TEST_F(PetTest, ALevelRisePopsUpForTwoSecondsEvenWithTheRosterClosed) {
  PetUpPanel& popup = roster().levelUp();
  // The popup pairs the value before the new level with that level's gain: 800 + 3 * 60 = 980 at
  // level 3, and 60 more for level 4.
  client.push("b_pet", knight, pet(knight, 4));
  client.wait(0.3);
  ASSERT_TRUE(popup.isOpen());
  client.saveGallery("PetUpPanel");
  // The knight is born with 800 and grows by 60 a level.
  EXPECT_THAT(client.row("生命"), ElementsAre("生命", "980", "+60"));
  EXPECT_THAT(client.texts(), testing::Not(testing::Contains(testing::HasSubstr("Lv4"))))
      << "the picture, the icon and the five rows only";

  client.wait(1.5);
  // This comes 1.8 seconds after the first rise, so the first one's end falls into the next wait
  // and must not close the popup. Though the knight climbs from 4 to 6, just the last step is
  // shown: 800 + 5 * 60 = 1100 and a gain of 60, not 120.
  client.push("b_pet", knight, pet(knight, 6));
  client.wait(1.5);
  EXPECT_TRUE(popup.isOpen()) << "the second rise shows for its own two seconds";
  EXPECT_THAT(client.row("生命"), ElementsAre("生命", "1100", "+60"));
  // Now 2.1 seconds have passed since the second rise.
  client.wait(0.6);
  EXPECT_FALSE(popup.isOpen());

  // A rise is noticed when one pet's entry changes. Here the level goes from 6 to 9, but the
  // container is replaced as a whole.
  client.push("b_pet", Value::object({{knight, pet(knight, 9)}}));
  EXPECT_FALSE(popup.isOpen()) << "the whole container changed";
}

// A growth of 1.5 takes dodge from 11.5 to 13: the popup shows 11 and a gain of 1, not 13 - 11.
TEST(PetStatRise, TheGainIsRoundedDownAfterTheDifferenceIsTaken) {
  const test::TestTables tables{{
      {"Property",
       "id,name,value,arg2,arg3\n111,HpMax,0,0,0\n210,Att,0,0,0\n220,Def,0,0,0\n250,Hit,0,0,0\n"
       "260,Dodge,0,0,0"},
      {"PropertyConfig", "id,HpMax,Dodge\n1,100,10"},
      {"PetProperty", "id,HpMax,Dodge\n1,20,1.5"},
      {"Pet", "id,PropertyConfig,PetProperty\n9,1,1"},
  }};
  // The last argument is the level just reached, so before is the value at level 1: HpMax 100 + 20
  // = 120. Index 0 is HpMax and index 4 is Dodge.
  const auto rise = petStatRise(tables, "9", 2);
  EXPECT_EQ(rise[0].before, 120);
  EXPECT_EQ(rise[0].gain, 20);
  EXPECT_EQ(rise[4].before, 11);
  EXPECT_EQ(rise[4].gain, 1);
  // The value at the level itself: 10 + 2 * 1.5 = 13.
  EXPECT_EQ(petStatValues(tables, "9", 2)[4], 13);
}

TEST_F(PetTest, TheDetailShowsThisLevelAndTheNextAndTheButtonsThatFit) {
  client.open("PetListPanel");
  client.tap(card(knight));
  client.wait(0.4);
  ASSERT_TRUE(client.core().screens.isOpen("PetInfoPanel"));
  client.saveGallery("PetInfoPanel");
  EXPECT_TRUE(client.shows("【盾击突刺】"));
  // Level 3 gives 800 + 3 * 60 = 980 and level 4 gives 1040.
  EXPECT_THAT(client.row("生命: "), ElementsAre("生命: ", "980", "1040"));
  EXPECT_TRUE(client.findImage("res/ui/pet/c.png"));
  EXPECT_FALSE(client.findImage("res/ui/pet/a1.png"));

  tapButtonOf(wolf);
  EXPECT_THAT(client.takeRequests(), IsEmpty()) << "the roster takes no touches meanwhile";
  client.tapImage("res/ui/pet/c.png");
  // The tap before only sent a request; a1.png can be tapped once this push has emptied the
  // knight's slot.
  client.push("b_battlePet", 2, {});
  client.tapImage("res/ui/pet/a1.png");
  client.tapText("升级");
  EXPECT_THAT(client.takeRequests(),
              ElementsAre(R"(["petExitBattle", "1"])", R"(["petSetBattle", "1", 1])",
                          R"(["petStrengthen", "1"])"));

  // Pet 3 is not owned, so it stands at level 0 and has no button for joining or leaving the
  // fight.
  client.core().screens.open("PetInfoPanel", "3");
  EXPECT_TRUE(client.shows("Lv0"));
  EXPECT_FALSE(client.findImage("res/ui/pet/a1.png") || client.findImage("res/ui/pet/c.png"));
  client.tapText("招募");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["petEmploy", "3"])")) << "unweighed";

  // The detail must go together with the roster, or the roster would open next time with its
  // touches still off.
  roster().close();
  EXPECT_FALSE(client.core().screens.isOpen("PetInfoPanel"));
  EXPECT_FALSE(roster().touchIsOff());
}

}  // namespace
}  // namespace zumel
