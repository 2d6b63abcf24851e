// The first hour of a new account, at a player's pace and with nothing given from behind: the
// newcomer follows the arrow through the story, and then looks into every feature that the menu
// has opened meanwhile. The log tells the minute of play at which each first opened.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>

#include "client/core/Panel.h"
#include "scenarios/Newcomer.h"

namespace zumel {
namespace {

// A player reads each strip and card before tapping on.
constexpr double playerTurn = 2.5;
constexpr double hour = 60;

struct Feature {
  const char* name;
  const char* anchor;  // Of its entry on the main screen.
  const char* icon;    // "res/ui/main/<icon>.png".
  const char* screen;
};

// What a newcomer should have met within the hour, by the main screen's entries.
constexpr Feature features[] = {
    {"pets", "MainMenuToy.5", "pet", "PetListPanel"},
    {"summons", "NewsMenu.11", "summon", "PetExchangePanel"},
    {"skills", "MainMenuToy.3", "skill", "SkillPanel"},
    {"ultimate", "MainMenuToy.20", "ulti", "UltiResPanel"},
    {"mount", "MainMenuToy.4", "ride", "RidePanel"},
    {"constellations", "MainMenuToy.6", "star", "HolywarPanel"},
    {"star souls", "MainMenuToy.74", "wain", "WainGetPanel"},
    {"strengthening", "MainMenuToy.31", "strengthen", "EquipPanel"},
    {"activities", "NewsMenu.24", "activity", "ActivityPanel"},
    {"golden apples", "NewsMenu.10", "apple", "ApplePanel"},
    {"training seats", "NewsMenu2.27", "seat", "SeatPanel"},
    {"daily quests", "NewsMenu.22", "daily", "DailyQuestPanel"},
    {"login rewards", "NewsMenu.12", "reward", "RewardPanel"},
    {"guild", "MainMenuToy.41", "guild", "GuildPanel"},
};

struct FirstHourTest : testing::TestWithParam<int> {
  double minutes() { return (player.clock().now() - start) / 60; }
  // Notes the minute at which each entry first stood on the main screen.
  void look() {
    for (const Feature& feature : features) {
      if (player.core().anchors.find(feature.anchor)) opened.try_emplace(feature.name, minutes());
    }
    const int level = player.player().level();
    if (level > reachedLevel) levels.emplace(reachedLevel = level, minutes());
  }
  void visit(const Feature& feature) {
    const std::string icon = fmt::format("res/ui/main/{}.png", feature.icon);
    if (std::string_view(feature.anchor).starts_with("MainMenuToy")) {
      player.openFromMenu(feature.icon);
    } else {
      player.tapImage(icon);
    }
    player.wait(playerTurn);
    EXPECT_TRUE(player.core().screens.isOpen(feature.screen)) << feature.name;
    player.closeAll();
    player.wait(playerTurn);
  }

  test::TestServer server;
  test::Newcomer player{server};
  double start = 0;
  int reachedLevel = 0;
  std::map<std::string, double> opened;
  std::map<int, double> levels;
};

TEST_P(FirstHourTest, ANewcomerMeetsEveryFeatureWithinTheHour) {
  start = player.clock().now();
  player.turnSeconds = playerTurn;
  player.afterTurn = [this] { look(); };
  player.signUp(GetParam());
  player.wait(playerTurn);
  player.tapText("立即领取");
  ASSERT_TRUE(player.followUntil([&] { return player.shows("继续任务"); }));
  player.claimFirstGoals();
  ASSERT_TRUE(player.followUntil([&] { return player.isStoryOver(); }));
  player.answerPrompts();
  player.closeAll();
  look();
  const double storyOver = minutes();

  for (const Feature& feature : features) {
    ASSERT_TRUE(opened.contains(feature.name)) << feature.name << " has not opened";
    visit(feature);
  }
  player.tapImage("res/ui/main/rank01.png");
  player.wait(playerTurn);
  EXPECT_TRUE(player.core().screens.isOpen("RankPanel"));
  player.closeAll();
  player.tapAnchor("MainUI.diaBtn");
  player.wait(playerTurn);
  player.tapText("充值VIP");
  player.wait(playerTurn);
  EXPECT_TRUE(player.core().screens.isOpen("VipPanel"));
  player.closeAll();
  EXPECT_LT(minutes(), hour);

  std::string log = fmt::format("job {}: the story ends at minute {:.0f}, all seen by {:.0f}\n",
                                GetParam(), storyOver, minutes());
  for (const auto& [level, minute] : levels)
    log += fmt::format("  level {} at {:.1f}\n", level, minute);
  for (const auto& [name, minute] : opened) log += fmt::format("  {} at {:.1f}\n", name, minute);
  std::fputs(log.c_str(), stderr);
}

INSTANTIATE_TEST_SUITE_P(Jobs, FirstHourTest, testing::Values(1, 3));

}  // namespace
}  // namespace zumel
