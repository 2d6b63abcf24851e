/*
 * Checks how the ultimate screen follows its records: the level in b_ulti sets the name line and
 * the price, dragonMoney sets the colour of the price, and activeUlti says which slot carries the
 * mark. The fixture starts one point short of the price, so a single push crosses the limit. Short
 * of energy, the advance button leads to the screen for seeking elements instead of sending a
 * request.
 */
#include <gmock/gmock.h>

#include "client/skill/UltiPanel.h"
#include "clients/TestClient.h"
#include "engine/Label.h"
#include "ui/UIConfig.h"

namespace zumel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A swordsman has one ultimate, in the first of the four slots.
struct UltiScreen : testing::Test {
  // Finds the line by its exact price, so a wrong price gives the default colour instead of a
  // crash.
  Color costColor(const std::string& cost) {
    const auto* label = dynamic_cast<Label*>(client.findText("升级消耗：" + cost + "奇迹能量"));
    return label ? label->color() : Color{};
  }

  UltiScreen() {
    // Level 2 costs 150 to advance, and 149 is the largest amount that cannot pay it.
    client.enterScene(Value::object({{"level", 10},
                                     {"dragonMoney", 149},
                                     {"activeUlti", 1},
                                     {"b_ulti", Value().set(1201, Value().set("level", 2))}}));
    client.open("UltiPanel");
    client.takeRequests();
  }

  UltiPanel& panel() { return client.core().screens.get<UltiPanel>(); }
  UltiCell& cell(int slot) { return *panel().cells().getCell(slot); }
  // Collects every marked slot, so that a mark left behind on the old slot shows up as well as a
  // missing one.
  std::vector<int> activeSlots() {
    std::vector<int> slots;
    for (int slot = 1; slot <= 4; ++slot) {
      if (cell(slot).isActive()) slots.push_back(slot);
    }
    return slots;
  }

  test::ScriptedClient client;
};

TEST_F(UltiScreen, TooLittleEnergyOffersTheElementsAndEnoughAdvances) {
  client.saveGallery("UltiPanel");
  EXPECT_TRUE(client.findText("雷霆万钧  Lv.2"));
  EXPECT_TRUE(client.findText("升级消耗：150奇迹能量"));
  EXPECT_EQ(costColor("150"), ColorConfig::red) << "149 of 150 cannot pay it";
  client.tap(cell(3));
  EXPECT_EQ(panel().selectedIndex.key(), 1) << "a slot to come cannot be chosen";

  client.tapText("升级");
  EXPECT_TRUE(client.shows("奇迹碎片不足，是否获取奇迹碎片?"));
  client.saveGallery("UltiPanel-short");
  // Confirming swaps the two screens and sends nothing to the server.
  client.tapText("确定");
  client.wait(0.4);
  EXPECT_TRUE(client.core().screens.isOpen("UltiResPanel"));
  EXPECT_FALSE(client.core().screens.isOpen("UltiPanel"));
  EXPECT_THAT(client.takeRequests(), IsEmpty());

  client.tapText("培养必杀");
  client.wait(0.4);
  EXPECT_EQ(costColor("150"), ColorConfig::red);
  // An amount equal to the price is enough, and the open screen must recolour the line without
  // being opened again.
  client.push("dragonMoney", 150);
  EXPECT_EQ(costColor("150"), ColorConfig::green) << "the line follows the counter";
  client.tapText("升级");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["advanceUlti", 1])"));
  client.push("b_ulti", 1201, Value().set("level", 3));
  EXPECT_TRUE(client.findText("雷霆万钧  Lv.3"));
  // The prices seen here rise by 50 a level: 50 when not learned, 150 at level 2 and 200 at level
  // 3.
  EXPECT_TRUE(client.findText("升级消耗：200奇迹能量"));
}

TEST_F(UltiScreen, AnUltimateNotLearnedShowsNoLevelAndTheFirstPrice) {
  client.push("b_ulti", Value::object());
  EXPECT_TRUE(client.findText("雷霆万钧"));
  EXPECT_TRUE(client.findText("升级消耗：50奇迹能量"));
  EXPECT_EQ(std::ranges::count(client.texts(), std::string("敬请期待")), 3);
}

TEST_F(UltiScreen, TheActiveMarkGoesWhereverTheRecordSaysAndLeavesWithNoSlot) {
  EXPECT_THAT(activeSlots(), ElementsAre(1));
  // The value is a slot number and not a skill id, and 0 stands for none.
  client.push("activeUlti", 3);
  EXPECT_THAT(activeSlots(), ElementsAre(3)) << "even a slot without an ultimate";
  client.push("activeUlti", 0);
  EXPECT_THAT(activeSlots(), IsEmpty());
}

}  // namespace
}  // namespace zumel
