// A daily quest from its card to its reward, by touch against the real server.
#include <gmock/gmock.h>

#include "players/Gamer.h"
#include "players/Veteran.h"

namespace zumel {
namespace {

TEST(DailyQuestTest, IsDoneByAQuickClearAndFillsTheScoreBar) {
  test::TestServer server;
  test::createVeteran(server);
  test::Gamer gamer(server);
  gamer.logIn("Veteran", "secret");
  gamer.waitForTown();
  gamer.arrange([](server::Player& player) {
    player.set("b_bag", Value::object());
    player.set("questScore", 19);
    player.set("vip", 1);  // The first chapter's quick clears.
  });
  const auto tap = [&](const char* text) {
    gamer.tapText(text);
    gamer.wait(0.5);
  };

  // Any deed deals the quests that the character could not have had at its creation.
  gamer.open("DungeonPanel", 1);
  tap("快速通关");
  gamer.core().screens.close("DungeonPanel");
  gamer.open("DailyQuestPanel");
  tap("任务寻路");
  tap("快速通关");
  gamer.core().screens.close("DungeonPanel");
  gamer.core().screens.close("DungeonSeriesPanel");
  gamer.wait(4);  // The toast takes the touches on its strip.

  gamer.open("DailyQuestPanel");
  tap("完成任务");
  EXPECT_EQ(gamer.player().get("dailyQuestNum"), 19);
  EXPECT_TRUE(gamer.findText("任务完成"));
  EXPECT_FALSE(gamer.findText("接受任务")) << "it would cover the other text";
  EXPECT_TRUE(gamer.shows("任务寻路")) << "a fresh quest has taken the card";

  tap("领取");
  EXPECT_TRUE(gamer.findImage("res/icon/dailyQuest/woodOpen.png"));
}

}  // namespace
}  // namespace zumel
