/*
 * Checks the skill screen against the two records behind it, the levels in b_skill and the loaded
 * skills in b_activeSkill. Slots 1 to 6 used here stand for skills of the class, while 13 and 14
 * show the first two loaded places. The tests push a record and then deliver the server's reply as
 * separate steps, because the marks on the cells follow the record at once but the details are
 * redrawn only by a selection or a reply.
 */
#include <gmock/gmock.h>

#include "client/skill/SkillPanel.h"
#include "client/skill/SkillScrollCell.h"
#include "clients/TestClient.h"

namespace zumel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Value learned(int level) { return Value::object({{"level", level}}); }

// A swordsman of level 8 who knows the five skills of his level, and has loaded the second.
struct SkillScreen : testing::Test {
  // The numbers put the slots on different sides of the advance rules: 30 points are too few for
  // slot 1, which costs 40, but enough for slot 2, and slot 3 is already at the character's level
  // of 8. The requests sent up to the opening are dropped.
  SkillScreen() {
    client.enterScene(Value::object(
        {{"level", 8},
         {"skillMoney", 30},
         {"b_skill", Value()
                         .set(1101, learned(3))
                         .set(1102, learned(1))
                         .set(1103, learned(8))
                         .set(1104, learned(1))
                         .set(1105, learned(1))},
         {"b_activeSkill", Value::object({{"skill1", ""}, {"skill2", "1102"}, {"skill3", ""}})}}));
    client.open("SkillPanel");
    client.takeRequests();
  }

  // The panel can be fetched while it is closed too, which the test of reopening relies on.
  SkillPanel& panel() { return client.core().screens.get<SkillPanel>(); }
  SkillCell& cell(int slot) { return *panel().cells().getCell(slot); }
  void tapSlot(int slot) { client.tap(cell(slot)); }

  test::ScriptedClient client;
};

TEST_F(SkillScreen, OpensOnTheFirstSkillWithItsDamageCostAndTarget) {
  client.saveGallery("SkillPanel");
  EXPECT_EQ(panel().selectedIndex.key(), 1);
  EXPECT_THAT(client.row("剑气斩"), ElementsAre("剑气斩", "3级"));
  EXPECT_TRUE(client.shows("，一共造成"));
  EXPECT_TRUE(client.shows("冷却时间：4秒"));
  EXPECT_TRUE(client.shows("目标：敌方"));
  EXPECT_TRUE(client.shows("升级消耗：40技能点"));
  EXPECT_TRUE(client.findText("装上"));
  EXPECT_FALSE(client.findText("卸下"));
}

TEST_F(SkillScreen, ALoadedSlotIsAdvancedByItsOwnNumberAndAnEmptyOneIsIgnored) {
  // Slot 13 shows skill1, which is empty, so the selection stays at 1; slot 14 shows skill2, which
  // holds 1102.
  tapSlot(13);
  EXPECT_EQ(panel().selectedIndex.key(), 1);
  tapSlot(14);
  EXPECT_TRUE(client.findText("卸下"));
  client.tapText("升级");
  client.tapText("卸下");
  // Advancing names the slot as tapped, 14, while unloading names the skill's id.
  EXPECT_THAT(client.takeRequests(),
              ElementsAre(R"(["advanceSkill", 14])", R"(["unloadSkill", "1102"])"));

  // The record is emptied before the reply arrives. Slot 14 then has nothing to show, so the
  // selection moves to slot 2, where 1102 stands among the class skills.
  client.push("b_activeSkill", Value::object({{"skill1", ""}, {"skill2", ""}, {"skill3", ""}}));
  client.receive("onUnloadSkill", "1102");
  EXPECT_EQ(panel().selectedIndex.key(), 2) << "the class slot of the skill takes over";
  EXPECT_TRUE(client.findText("装上"));
}

TEST_F(SkillScreen, ASkillNotLearnedCanBeAdvancedButNotLoaded) {
  // Slot 6 has no entry in b_skill, which counts as level 0. Its price of 20 is within the 30
  // points, so advancing is still possible.
  tapSlot(6);
  EXPECT_TRUE(client.findText("0级"));
  EXPECT_FALSE(client.shows("一共造成"));
  EXPECT_TRUE(client.shows("升级消耗：20技能点"));
  client.tapText("装上");
  EXPECT_TRUE(client.shows("技能尚未学习")) << "the button says why it did nothing";
  client.tapText("升级");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["advanceSkill", 6])"));
}

TEST_F(SkillScreen, MarksFollowThePointsWhileTheDetailsStayAsDrawn) {
  EXPECT_TRUE(cell(2).marked());
  EXPECT_FALSE(cell(1).marked()) << "40 points are needed";
  EXPECT_FALSE(cell(3).marked()) << "a skill never rises above its character";
  EXPECT_FALSE(cell(13).marked());

  client.push("skillMoney", 40);
  EXPECT_TRUE(cell(1).marked()) << "points equal to the cost are enough";
  client.push("b_skill", 1101, learned(4));
  EXPECT_THAT(client.row("剑气斩"), ElementsAre("剑气斩", "3级"))
      << "only a selection redraws the details";
  // The reply brings the details up to the level that the record already had, and announces the
  // success.
  client.receive("onAdvanceSkill");
  EXPECT_THAT(client.row("剑气斩"), ElementsAre("剑气斩", "4级"));
  EXPECT_TRUE(client.findText("升级成功"));
}

TEST_F(SkillScreen, EveryOpeningStartsAtTheFirstSlot) {
  tapSlot(5);
  client.core().screens.close("SkillPanel");
  // This reply comes while the panel is closed and must leave nothing behind for the next opening.
  client.receive("onAdvanceSkill");
  EXPECT_FALSE(cell(2).marked());
  client.open("SkillPanel");
  EXPECT_EQ(panel().selectedIndex.key(), 1);
  EXPECT_TRUE(cell(2).marked());
  EXPECT_FALSE(client.findText("升级成功")) << "an advance while closed is not announced later";
}

TEST_F(SkillScreen, TheNewSkillPromptTurnsTheOpenScreenToItsSkill) {
  // Level 10 brings up the prompt for a new skill. Tapping it sends the advance and selects slot
  // 6, but the description has to wait until the reply.
  client.push("level", 10);
  client.wait(1);
  client.tapImage("res/ui/guide/skill.png");
  EXPECT_THAT(client.takeRequests(), testing::Contains(R"(["advanceSkill", 6])"));
  EXPECT_EQ(panel().selectedIndex.key(), 6);
  EXPECT_FALSE(client.shows("蓄势冲锋")) << "the details wait for the advance";
  client.push("b_skill", 1106, learned(1));
  client.receive("onAdvanceSkill");
  EXPECT_TRUE(client.shows("蓄势冲锋"));
}

TEST_F(SkillScreen, TheTopLevelHasNoPrice) {
  client.push("level", 30);
  client.push("b_skill", 1101, learned(30));
  // Slot 1 is selected already; tapping it again redraws the details, which the pushed level alone
  // does not.
  tapSlot(1);
  EXPECT_TRUE(client.shows("升级消耗：N/A技能点"));
}

// The list's page of the same slots follows the record, and chooses on the screen.
TEST_F(SkillScreen, APageOfSkillsListsTheSameSlots) {
  const auto type = client.core().cells.get<int>("SkillScrollCell");
  EXPECT_EQ(type.size, (Size{540, 517}));
  auto& page = static_cast<SkillScrollCell&>(
      client.core().mainView->addChild(type.create(*client.core().mainView)));
  // Fills the page made by hand with the first page of slots. After this the pushed level must
  // reach its cells without another update.
  type.update(page, 1);
  const auto level = [&](int slot) { return page.cellContainer().getCell(slot)->data().level; };
  EXPECT_EQ(level(3), 8);
  EXPECT_EQ(page.cellContainer().getCell(14)->data().skillId, "1102") << "loaded second";
  client.push("b_skill", 1103, learned(9));
  EXPECT_EQ(level(3), 9);
  page.removeFromParent();
}

}  // namespace
}  // namespace zumel
