/*
 * Checks the character sheet from the picker to its tabs: equipment moved between bag and body,
 * figures that follow the record, tutorial steps and scripts. The fixture builds a record with one
 * character and one pet, numbered 2, each wearing something. Requests are collected but change
 * nothing by themselves, so an item that was put on or taken off stays where it was until a push
 * moves it, and tests may tap it again. The last test builds a sheet of its own to supply the
 * parts other features add.
 */
#include "client/character/CharPanel.h"

#include <gmock/gmock.h>

#include "client/character/PropertyManager.h"
#include "client/character/SheetMember.h"
#include "client/item/ItemFeature.h"
#include "clients/TestClient.h"
#include "engine/Label.h"

namespace zumel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

Value item(int id, int num = 1) { return Value::object({{"id", Key(id).id()}, {"num", num}}); }

// Keys run from 1 in the order given, so the second item lies in slot 2. Requests name bag items
// by these numbers, and a change of order in the fixture changes what the tests expect.
Value slots(std::initializer_list<Value> items) {
  Value container;
  for (const Value& each : items) container.set(container.size() + 1, each);
  return container;
}

struct CharPanelTest : testing::Test {
  CharPanelTest() {
    // Two gems in places 2 and 3; the tooltip of the worn sword reports two more places to fill.
    const Value gems = Value::object({{"2", item(1011)}, {"3", item(1031)}});
    client.enterScene(Value::object({
        {"level", 9},
        {"exp", 3900},
        {"bag_max", 80},
        {"equip_max", 8},
        {"pet_equip_max", 8},
        {"b_bag", slots({item(115), item(204), item(706), item(134), item(603), item(955),
                         item(951, 3), item(953, 12), item(903, 7), item(905, 25), item(907)})},
        {"b_equip", slots({item(113).set("level", 3).set("gems", gems), item(202), item(301),
                           item(403), item(502)})},
        {"b_pet", Value::object({{"2", Value().set("level", 4)}})},
        {"b_battlePet", Value::object({{"2", Value().set("id", "2")}})},
        {"b_petEquip", Value::object({{"54", item(401)}})},
    }));
    client.takeRequests();
  }

  CharPanel& sheet() { return client.core().screens.get<CharPanel>(); }
  void tapItem(const std::string& icon) {
    client.tapImage("res/icon/item/" + icon + ".png");
    client.wait(0.4);
  }
  bool showsItem(const std::string& icon) {
    return client.findImage("res/icon/item/" + icon + ".png");
  }
  // A drag to the left brings the next member, here from the character to the pet.
  void turnPage() {
    client.drag({400, 400}, {100, 400});
    client.wait(0.4);
  }
  void script(const char* text) {
    client.core().scripts.exec(text, {client.player()});
    client.wait(0.4);
  }

  test::ScriptedClient client;
};

TEST_F(CharPanelTest, ThePickerLeadsToTheSheetAndBack) {
  client.core().menuHandlers.call("openCharPanel");
  client.wait(0.4);
  EXPECT_THAT(client.texts(), IsSupersetOf({"阿岚", "Lv9", "林地游侠", "Lv4"}));
  client.saveGallery("CharSelectPanel");

  client.tap(*client.core().anchors.find("CharSelectPanel.cellContainer", "3"));
  EXPECT_FALSE(sheet().isOpen()) << "an empty place";
  client.tap(*client.core().anchors.find("CharSelectPanel.cellContainer", "2"));
  client.wait(0.4);
  EXPECT_THAT(client.texts(), IsSupersetOf({"阿岚", "300/900", "1480", "191"}));
  client.saveGallery("CharPanel");

  // Opens a tooltip over the sheet, so that going back has to close both and leave the picker
  // alone on the list.
  tapItem("sword5");
  client.tapImage(skin("back1"));
  EXPECT_THAT(client.core().panels.openList(), testing::SizeIs(1))
      << "the tooltip went with the sheet";
  EXPECT_TRUE(client.core().screens.isOpen("CharSelectPanel"));
}

// The tutorial's rows are bound to these moments, each of which raises its own step and no other.
TEST_F(CharPanelTest, EachMomentOfTheWayThroughTheSheetRaisesItsOwnTutorialStep) {
  struct Moment {
    const char* name;
    std::function<void()> act;
    std::vector<std::string> steps;
  };
  Anchors& anchors = client.core().anchors;
  // The order matters, since each moment starts from the screen the one before left behind. An
  // empty list asserts that no step is raised at all.
  const Moment moments[] = {
      {"a card tapped",
       [&] { client.tap(*anchors.find("CharSelectPanel.cellContainer", "1")); },
       {"88"}},
      {"equipment of the bag tapped", [&] { tapItem("sword5"); }, {"67"}},
      {"put on", [&] { client.tapText("装备"); }, {}},
      {"something worn tapped", [&] { tapItem("sword3"); }, {}},
      {"taken off", [&] { client.tapText("卸下"); }, {}},
      {"the training opened", [&] { client.tap(*anchors.find("CharPanel.trainBtn")); }, {"89"}},
      {"the sheet closed", [&] { sheet().close(); }, {"82"}},
  };
  client.core().screens.open("CharSelectPanel");
  client.wait(0.4);
  std::vector<std::string> raised;
  const Subscription listening = client.core().events.add(
      "GuideArrowShow", [&](const Event& step) { raised.push_back(step.value.text()); });
  for (const Moment& moment : moments) {
    // Cleared before each moment, so a step that comes late would be charged to the next one and
    // fail there.
    raised.clear();
    moment.act();
    client.wait(0.4);
    EXPECT_EQ(raised, moment.steps) << moment.name;
  }
}

TEST_F(CharPanelTest, EquipmentIsMovedForWhoeverIsShown) {
  client.open("CharPanel");
  tapItem("helmet4");
  client.saveGallery("EquipTooltip");
  client.tapText("装备");
  tapItem("sword3");
  EXPECT_THAT(client.texts(),
              IsSupersetOf({"霜纹剑  +3", "攻击+85", "1级红宝石   攻击+6", "还可镶嵌2颗宝石"}));
  client.saveGallery("EquipOnTooltip");
  client.tapText("卸下");
  // "2" is the helmet's slot in the bag and "1" the sword's slot on the body.
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["equipOn", "2"])", R"(["equipOff", "1"])"));

  tapItem("sword3");
  client.drag({280, 400}, {40, 400});
  client.wait(0.4);
  EXPECT_FALSE(client.shows("卸下")) << "it was the character's";
  tapItem("helmet4");
  // With the pet shown, the same tap on the same bag item sends petEquipOn with the pet's number
  // ahead of the slot.
  client.tapText("装备");
  tapItem("armour1");
  client.tapText("卸下");
  EXPECT_THAT(client.takeRequests(),
              ElementsAre(R"(["petEquipOn", "2", "2"])", R"(["petEquipOff", "2", "4"])"));
}

TEST_F(CharPanelTest, EquipmentSellsFromLevelTen) {
  client.open("CharPanel");
  tapItem("staff4");
  client.tapText("出售");
  EXPECT_TRUE(client.shows("10级开放出售功能"));
  EXPECT_THAT(client.takeRequests(), IsEmpty());

  // The tooltip is still open after the refusal, so the second tap shows that the level is read at
  // the press.
  client.push("level", 10);
  client.tapText("出售");
  client.tapText("整理背包");
  EXPECT_THAT(client.takeRequests(),
              ElementsAre(R"(["sellItem", "bag", "4"])", R"(["sortItem", "bag"])"));
}

TEST_F(CharPanelTest, CardAndDetailFollowTheMemberThatIsShown) {
  client.open("CharPanel");
  client.tapText("详细");
  client.saveGallery("DetailPanel");
  // Adds 4.5 to the 191 of the card: the detail shows 195.5, while the card drops the fraction and
  // shows 195.
  client.push("b_train", Value::object({{"211", 4.5}}));
  EXPECT_THAT(client.texts(), IsSupersetOf({"195", "195.5"})) << "only the card rounds";

  turnPage();
  // Once on the card and once in the open detail, which has turned to the pet together with the
  // page.
  EXPECT_EQ(std::ranges::count(client.texts(), "664"), 2);
  // Key 3 lies outside pet 2's range, so these gloves must not appear; 56 is its slot 6, and the
  // boots do.
  client.push("b_petEquip", 3, item(304));
  client.push("b_petEquip", 56, item(604));
  client.push("b_pet", 2, Value().set("level", 5));
  EXPECT_FALSE(showsItem("gloves4"));
  EXPECT_TRUE(showsItem("boots4"));
  // The matcher needs a separate text for each entry, so 700 twice means that card and detail have
  // both changed.
  EXPECT_THAT(client.texts(), IsSupersetOf({"Lv5", "700", "700"}));

  // Emptying the entry takes the pet off the list while it is being shown.
  client.push("b_battlePet", 2, Value());
  client.wait(0.2);  // The list is back on the first page, and says so a moment later.
  EXPECT_THAT(client.texts(), IsSupersetOf({"阿岚", "1480", "1480"}));
}

TEST_F(CharPanelTest, ScriptsToggleTheSheetAndTheSecondTabWaitsForItsLevel) {
  script("Panel:open(wain)");
  // Below level 28 the second tab answers with a notice, and the sheet stays on the bag.
  EXPECT_THAT(client.texts(), IsSupersetOf({"该功能将在28级开放", "整理背包"}));
  client.tapText("详细");
  // The sheet is open at this point, so the same kind of call now closes it, even with the detail
  // showing.
  script("Panel:open(bag)");
  EXPECT_FALSE(sheet().isOpen());
  client.open("CharPanel");
  EXPECT_TRUE(client.shows("整理背包"));
}

TEST_F(CharPanelTest, OtherFeaturesBringTheTrainingAndTheStarSouls) {
  ItemFeature items(client.core());
  const PropertyManager properties(client.core());
  SheetGuests guests;
  SheetMember shown(client.core());
  // The sheet is declared after the objects it is given, so it is destroyed before them.
  const auto own = client.stage().make<CharPanel>(client.core(), items, properties, guests, shown);
  client.push("level", 28);
  own->open();
  client.wait(0.4);
  client.tapText("培养");
  EXPECT_THAT(client.texts(), IsSupersetOf({"该功能尚未开放，敬请期待", "整理背包"}));

  // Filled in after the sheet was opened: the parts are looked up at the tap, and a missing one
  // brings the notice seen above.
  guests.training = [](Node& place) { place.add<Label>(20, "原属性"); };
  guests.starSouls = [](Node& place) { place.add<Label>(20, "占星"); };
  client.tapText("培养");
  EXPECT_THAT(client.texts(), testing::AllOf(Contains("原属性"), Not(Contains("整理背包"))));
  client.tapText("神拳");
  EXPECT_THAT(client.texts(), testing::AllOf(Contains("占星"), Not(Contains("原属性"))));
  // Coming back to the first tab finds the training still chosen there, not the bag.
  client.tapText("角色");
  EXPECT_THAT(client.texts(), testing::AllOf(Contains("原属性"), Not(Contains("占星"))));
  own->close();
}

}  // namespace
}  // namespace zumel
