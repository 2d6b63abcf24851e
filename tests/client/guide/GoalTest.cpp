/*
 * Checks the goal button, the goal screen and the hub whose cards open at certain levels. The
 * Goals fixture starts a character in the first stage; its helpers push equipment or a skill as
 * the server would, and a pushed claim marks a record as taken. The tests then look at the
 * button's shine, at the requests sent and at the screen that a card leads to.
 */
#include <gmock/gmock.h>

#include "client/guide/GuideClient.h"
#include "client/guide/MarkLogic.h"
#include "ui/Attention.h"

namespace zumel {
namespace {

using testing::ElementsAre;

// Pushed under a record's number in b_goal. Record 2 is the equipment card and record 4 the skill
// card.
const Value claim = Value::object({{"award", 1}});

// The first stage asks for level 2, some equipment, the first dungeon and two skills.
struct Goals : testing::Test {
  // The button is used without a null check, so the main screen must be up; the client's
  // constructor has entered the scene by then.
  bool shines() { return findButton(client.core(), "MainUI.goalBtn")->shining(); }
  void wearSomething() { client.push("b_equip", 4, client.item("401")); }
  void learnASkill() { client.push("b_skill", 1102, Value().set("level", 1)); }

  test::GuideClient client{Value::object({{"goalLevel", 1}})};
};

TEST_F(Goals, TheButtonShinesUntilTheLastClaimableRecordIsClaimed) {
  EXPECT_FALSE(shines());
  // The same push three times over reaches the goal once: a single claim of record 2 settles it.
  for (int repeat = 0; repeat < 3; ++repeat) wearSomething();
  learnASkill();
  client.push("b_goal", 2, claim);
  client.push("b_goal", 4, {});
  EXPECT_TRUE(shines()) << "an emptied slot is no claim";
  client.push("b_goal", 4, claim);
  // Wearing something again must not light a record that is already claimed.
  wearSomething();
  EXPECT_FALSE(shines());
}

TEST_F(Goals, ANewStageForgetsTheOldOneAndNothingFollowsTheLast) {
  client.open("GoalPanel");
  wearSomething();
  // The equipment record was ready but unclaimed. The change of stage drops it, and the same push
  // afterwards reaches nothing in the second stage.
  client.push("goalLevel", 2);
  EXPECT_FALSE(shines());
  wearSomething();
  EXPECT_FALSE(shines());

  // There is no stage 99, so the open screen stays at the second, even when a claim comes in.
  client.push("goalLevel", 99);
  client.push("b_goal", 1, claim);
  EXPECT_TRUE(client.shows("第二阶段"));
}

TEST_F(Goals, TheScreenClaimsAndTracesTheSelectedCard) {
  wearSomething();
  learnASkill();
  client.push("b_goal", 2, claim);
  client.wait(3);
  client.tap(*client.anchor("MainUI.goalBtn"));
  client.wait(0.4);
  client.takeRequests();
  client.tapText("不可领取");
  client.tapText("披挂上阵");
  client.tapText("已领取");
  // The card tapped last is the selected one, which is why the claim below names record 4.
  client.tapText("技多不压身");
  client.saveGallery("GoalPanel");
  client.tapText("领取奖励");
  client.tapText("领取宝箱");
  EXPECT_THAT(client.takeRequests(),
              ElementsAre(R"(["getRecordReward", 4])", R"(["getGoalReward"])"));

  client.tapText("披挂上阵");
  client.tapText("任务寻路");
  EXPECT_FALSE(client.core().screens.isOpen("GoalPanel"));
  EXPECT_TRUE(client.core().screens.isOpen("CharPanel"));
}

TEST_F(Goals, EachCardOfTheFirstStageLeadsToWhereItIsReached) {
  // Just the first element names std::pair. Its type, two const char*, is deduced for the list,
  // and the bare braces after it convert to it.
  for (const auto& [card, screen] : {std::pair{"达到2级", "DungeonSeriesPanel"},
                                     {"披挂上阵", "CharPanel"},
                                     {"技多不压身", "SkillPanel"}}) {
    client.open("GoalPanel");
    client.tapText(card);
    client.tapText("任务寻路");
    client.wait(0.4);
    EXPECT_TRUE(client.core().screens.isOpen(screen)) << card;
    // Closed again so that the next card's check cannot pass on a screen left open.
    client.core().screens.close(screen);
  }
}

TEST(Hub, ACardLeadsOnOnceItsLevelIsReached) {
  test::GuideClient client(Value::object({{"level", 12}}));
  Screens& screens = client.core().screens;
  client.open("WybqPanel");
  client.saveGallery("WybqPanel");
  EXPECT_TRUE(client.findText("14级开放"));
  // Level 12 is below the card's 14, so the tap leads nowhere and the hub stays open.
  client.tapImage("res/icon/wybq/devil.png");
  EXPECT_TRUE(screens.isOpen("WybqPanel"));

  client.tapText("我要资源");
  EXPECT_FALSE(client.findText("提升战力"));
  client.tapText("获取钻石");
  EXPECT_FALSE(client.findImage("res/icon/wybq/devil.png"));
  client.tapImage("res/icon/wybq/daily.png");
  EXPECT_FALSE(screens.isOpen("WybqPanel"));
  EXPECT_TRUE(screens.isOpen("DailyQuestPanel"));

  screens.close("DailyQuestPanel");
  // Level 15 is past 14. The hub is opened anew and no longer names a level to wait for.
  client.push("level", 15);
  client.open("WybqPanel");
  EXPECT_TRUE(client.findText("提升战力"));
  EXPECT_FALSE(client.shows("级开放"));
}

}  // namespace
}  // namespace zumel
