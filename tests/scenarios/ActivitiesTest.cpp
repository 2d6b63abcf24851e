// The activities by touch against the real server, with both clocks moved into each window.
#include <gmock/gmock.h>

#include "client/fight/BattleScene.h"
#include "clients/Fighter.h"
#include "players/Newcomer.h"
#include "players/Steps.h"
#include "players/Veteran.h"
#include "rules/Activities.h"
#include "server/world/Player.h"

namespace zumel {
namespace {

TEST(ActivitiesTest, APlayerGoesThroughEachActivityOfADay) {
  test::TestServer server;
  test::createVeteran(server);
  test::Newcomer gamer(server);
  gamer.lesson = "bounty";
  gamer.logIn("Veteran", "secret");
  gamer.waitForTown();
  // What greets a character of level 15: the prompts of its skills, and what they open.
  for (int quiet = 0; quiet < 3;) {
    gamer.wait(0.6);
    const char* prompt = nullptr;
    for (const char* image : {"res/ui/guide/skill.png", "res/ui/guide/guideBack.png"}) {
      if (!prompt && gamer.findImage(image)) prompt = image;
    }
    prompt ? gamer.tapImage(prompt) : void(++quiet);
  }
  // Loops over a copy, because removeChild changes the list of open panels while the loop is
  // running.
  for (const auto& panel : std::vector(gamer.core().panels.openList())) {
    gamer.core().panels.removeChild(*panel.get());
  }
  const auto tapImage = [&](const char* image) {
    gamer.tapImage(image);
    gamer.wait(0.5);
  };
  const auto tapText = [&](const char* text) {
    gamer.tapText(text);
    gamer.wait(0.5);
  };
  // Reads the client's own copy of the record, which follows the server only once its pushes have
  // arrived. That is why the checks below first wait for a counter to change.
  const auto number = [&](const char* field) { return gamer.player().number(field); };
  gamer.passTimeTo(3, 12, 30);  // A Tuesday at noon: the quiz and the banquet are open.
  // Read again before each reward, so that every check measures one gain and not the sum of those
  // before it.
  double gold = number("gold");

  // The activity list leads into the quiz and the bounty, each while its own quest is under way.
  const auto holdQuest = [&](const char* quest) {
    // Replaces the whole main quest, dropping any progress stored with it.
    gamer.arrange([&](server::Player& player) {
      player.set("b_quest", "main", Value::object({{"questID", quest}}));
    });
  };
  holdQuest("7");
  tapImage("res/ui/main/activity.png");
  EXPECT_TRUE(gamer.shows("选择答题"));
  tapImage("res/icon/activity/answer.png");
  EXPECT_TRUE(gamer.shows("点击进入"));
  tapText("进入活动");
  test::answerQuiz(gamer);
  // The counter shows that the server has booked the quiz, so the gold can be compared after it:
  // 10 * 5000 * 1.5 is a gain of 75000.
  ASSERT_TRUE(gamer.waitUntil([&] { return number("answerNum") == 1; }));
  EXPECT_EQ(number("gold"), gold + 10 * 5000 * 1.5) << "ten right answers, fast, below level 30";
  gold = number("gold");
  gamer.wait(1);
  tapText("确定");
  ASSERT_FALSE(gamer.core().screens.isOpen("AnswerPanel"));

  tapImage("res/ui/main/apple.png");
  EXPECT_TRUE(gamer.shows("试试手气"));
  tapText("摇一摇");
  ASSERT_TRUE(gamer.waitUntil([&] { return number("appleNum") == 1; }));
  EXPECT_EQ(number("gold"), gold + 50000);
  EXPECT_EQ(number("money"), 5000) << "the first shake of a day is free";
  EXPECT_TRUE(gamer.shows("关闭界面"));
  gamer.wait(3.5);  // The toasts take the touches on their strip.
  tapImage("res/ui/common/close3.png");
  EXPECT_TRUE(gamer.shows("回到主线"));

  // Each card's target is a band of slimes.
  gamer.arrange([](server::Player& player) {
    for (int slot = 1; slot <= 3; ++slot) player.set("b_bhEl", slot, Value::object({{"el", "1"}}));
  });
  holdQuest("17");
  // Both balances are taken before the fight, since the bounty pays in both currencies.
  const double petMoney = number("petMoney");
  gold = number("gold");
  tapImage("res/ui/main/activity.png");
  EXPECT_TRUE(gamer.shows("选择赏金"));
  EXPECT_FALSE(gamer.shows("选择答题"));
  ASSERT_TRUE(gamer.followUntil([&] { return number("bhCount") == 1; }));
  EXPECT_EQ(gamer.player().get("b_guide", "bh")["index"], 3);
  // The guide's texts in the order they were followed, which pins the way from the list to the
  // fight.
  EXPECT_THAT(gamer.followed, testing::ElementsAre("选择赏金", "点击进入", "点击挑战"));
  // The expected rewards come from the game's own rules, for level 15 and the "1" that was set on
  // each card above.
  EXPECT_EQ(number("petMoney"), petMoney + BountyLogic::getPetMoney(15, "1"));
  EXPECT_EQ(number("gold"), gold + BountyLogic::getGold(15, "1"));
  EXPECT_EQ(number("bhNum"), 9);
  tapImage("res/ui/common/close1.png");

  tapImage("res/ui/main/party.png");
  tapText("参加宴会");
  ASSERT_TRUE(gamer.waitUntil([&] { return number("party") == 1; }));
  tapImage("res/ui/common/close3.png");

  // The first argument is the weekday counted from Sunday as 1, so 3 is a Tuesday. The hour and
  // the minute follow.
  gamer.passTimeTo(3, 19, 5);  // The world boss.
  tapImage("res/ui/main/boss.png");
  tapImage("res/ui/boss/attack1.png");
  test::Fighter boss(gamer);
  ASSERT_TRUE(boss.begin());
  ASSERT_TRUE(boss.fight());
  // Taken before leave() ends the scene. The log holds damage as a negative amount, hence the
  // sign.
  const double damage = -boss.scene()->field().getLog().pTotalDamage();
  ASSERT_TRUE(boss.leave());
  // This entry marks the first strike as waiting to be claimed. Opening the box below empties
  // b_boss again.
  ASSERT_TRUE(gamer.waitUntil([&] { return gamer.player().get("b_boss").has("first"); }));
  EXPECT_FALSE(gamer.core().screens.isOpen("WybqPanel")) << "a lost boss fight leads to town";
  // The screen shows whole numbers, rounded down: 1234.9 would read 1234.
  const std::string dealt = std::to_string(static_cast<int>(std::floor(damage)));
  EXPECT_TRUE(gamer.shows("您的伤害：" + dealt));
  EXPECT_TRUE(gamer.shows("1.Veteran " + dealt));
  gold = number("gold");
  tapImage("res/ui/boss/box.png");
  ASSERT_TRUE(gamer.waitUntil([&] { return gamer.player().get("b_boss").map().empty(); }));
  EXPECT_EQ(number("gold"), gold + 5000) << "the first strike";
  EXPECT_TRUE(gamer.shows("获得5000金币"));
  gamer.wait(3.5);
  tapImage("res/ui/common/close1.png");

  tapImage("res/ui/main/seat.png");
  tapImage("res/ui/game/seat/1.png");
  // The seat is taken shortly after 19:05 and the clock then moves to 20:05, which makes the
  // hour's reward due.
  ASSERT_TRUE(gamer.waitUntil([&] { return gamer.player().text("seatIndex") == "1"; }));
  EXPECT_TRUE(gamer.shows("至尊位"));
  gamer.passTimeTo(3, 20, 5);
  // Read after the clock has moved, so that only the claimed reward can account for the rise.
  const double exp = number("exp");
  tapText("领取奖励");
  tapText("确定");
  // Claiming gives the seat up, and an index of "0" stands for no seat.
  ASSERT_TRUE(gamer.waitUntil([&] { return gamer.player().text("seatIndex") == "0"; }));
  EXPECT_GT(number("exp"), exp) << "an hour's experience";
}

}  // namespace
}  // namespace zumel
