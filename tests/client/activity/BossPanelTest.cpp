/*
 * Checks the world boss screen: the status message fills the ranking and the hit points, attacks
 * are held back by the time and by the boss's death, and a waiting reward is collected through the
 * box. The fixture moves the clock to 19:30 on day 4, inside the window, before it opens the
 * screen. Statuses arrive as messages, while rewards arrive as pushes of b_boss, so the two can be
 * tested apart.
 */
#include <gmock/gmock.h>

#include "client/core/MessageService.h"
#include "clients/TestClient.h"
#include "support/Calendar.h"
#include "ui/Button.h"

namespace zumel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Places must not exceed 11, the number of names. Damage falls by 25000 a place, so the tenth has
// 350000 - 9 * 25000 = 125000, which the screen cuts to 12万 and does not round up.
Value::List ranking(int places) {
  Value::List list;
  const char* names[] = {"阿青", "白石", "赤焰", "丁香", "鄂云", "方舟",
                         "葛兰", "何苗", "伊凡", "金铃", "柯南"};
  for (int place = 0; place < places; ++place) {
    list.push_back(Value::object({{"name", names[place]}, {"value", 350000 - place * 25000}}));
  }
  return list;
}

struct BossPanelTest : testing::Test {
  BossPanelTest() {
    client.enterScene(Value::object({{"b_boss", Value::object()}}));
    test::advanceTo(client.clock(), 4, 19, 30);
    // Emptied before the screen opens, so that the bossStatus request sent by the opening is still
    // there for the first test.
    client.takeRequests();
    client.open("BossPanel");
  }
  void status(int places, const Value& own, int dead, double current, double maximum) {
    client.receive("onBossRank", Value(ranking(places)), own, dead, current, maximum);
  }

  test::ScriptedClient client;
};

TEST_F(BossPanelTest, TheStatusShowsTheRankingAndTheHitPoints) {
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["bossStatus"])"));
  status(11, Value::object({{"value", 123456789}}), 0, 290000, 1000000);
  EXPECT_TRUE(client.shows("您的伤害：1亿"));
  EXPECT_TRUE(client.shows("1.阿青 35万") && client.shows("10.金铃 12万"));
  EXPECT_FALSE(client.shows("柯南")) << "ten places";
  // In doubles 0.29 * 100 comes out just below 29, so simply cutting off the fraction would show
  // 28.
  EXPECT_TRUE(client.shows("当前血量：29万/100万(29%)")) << "not 28";
  EXPECT_FALSE(client.shows("世界BOSS")) << "the frame has no title";
  client.saveGallery("BossPanel");

  // Negative hit points count as 0, and an own record without a value leaves out the damage line.
  status(3, Value::object(), 0, -500, 1000000);
  EXPECT_FALSE(client.shows("4.丁香")) << "places that were not sent are blank";
  EXPECT_FALSE(client.shows("您的伤害："));
  EXPECT_TRUE(client.shows("当前血量：0/100万(0%)"));
  // A maximum of 0 must give 0% and not a division by zero.
  status(0, Value::object(), 0, 5, 0);
  EXPECT_TRUE(client.shows("当前血量：5/0(0%)"));
  status(0, Value::object(), 0, 1e9, 10);
  EXPECT_TRUE(client.shows("(100%)")) << "a pool above its maximum fills the bar";
}

TEST_F(BossPanelTest, AnAttackIsAskedForOnlyWhileTheBossLivesInItsWindow) {
  client.takeRequests();
  client.tapImage("res/ui/boss/attack1.png");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["bossAttack"])"));

  test::advanceTo(client.clock(), 4, 20, 0);
  client.tapImage("res/ui/boss/attack1.png");
  EXPECT_TRUE(client.shows("世界BOSS活动已结束"));
  // The window is closed by now as well, yet the next tap reports the kill: death is told ahead of
  // the closing time.
  status(1, Value::object(), 1, 0, 1000000);
  EXPECT_TRUE(client.findImage("res/ui/boss/text.png"));
  client.tapImage("res/ui/boss/attack1.png");
  EXPECT_TRUE(client.shows("世界BOSS已被击杀"));
  EXPECT_THAT(client.takeRequests(), IsEmpty());

  client.wait(3.5);  // The toasts have gone.
  client.tapText("奖励说明");
  client.wait(0.4);
  EXPECT_TRUE(client.shows("2.完成对BOSS的第一击和最后一击均可获得丰厚奖励"));
  client.saveGallery("BossRulePanel");
}

TEST_F(BossPanelTest, TheGoldIsToldOnceItHasBeenPaid) {
  EXPECT_FALSE(client.findImage("res/ui/boss/box.png"));
  client.tapText("奖励说明");  // Nothing waits: the box is not there to press.
  client.push("b_boss", Value::object({{"kill", Value::object({{"value", 8000}})}}));
  EXPECT_TRUE(client.shows("击杀奖励：金币8000") && client.shows("首击奖励：无"));
  ASSERT_TRUE(client.findImage("res/ui/boss/box.png"));

  client.takeRequests();
  // Nothing is pushed between the two taps, so the reward still waits and both of them ask.
  client.tapImage("res/ui/boss/box.png");
  client.tapImage("res/ui/boss/box.png");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["bossReward"])", R"(["bossReward"])"));
  EXPECT_FALSE(client.shows("获得8000金币")) << "not before it is paid";
  // The emptied record is the sign of payment and brings the toast with the 8000 that waited
  // before. The second empty push has nothing left to tell, hence one toast.
  client.push("b_boss", Value::object());
  client.push("b_boss", Value::object());
  int toasts = 0;
  for (const std::string& text : client.texts()) toasts += text == "获得8000金币";
  EXPECT_EQ(toasts, 1);
  EXPECT_FALSE(client.findImage("res/ui/boss/box.png"));
}

}  // namespace
}  // namespace zumel
