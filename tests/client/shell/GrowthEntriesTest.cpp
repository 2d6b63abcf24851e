// The menu's entries and the scripts' names that open the skill, ultimate, mount and constellation
// screens.
#include <gmock/gmock.h>

#include "client/guide/MarkLogic.h"
#include "clients/TestClient.h"
#include "ui/Attention.h"

namespace zumel {
namespace {

struct Way {
  const char* handler;
  const char* script;  // "" where no script names it.
  const char* screen;
};

constexpr Way ways[] = {
    {"openSkillPanel", "skill", "SkillPanel"},
    {"openUltiResPanel", "", "UltiResPanel"},
    {"", "ulti", "UltiPanel"},
    {"openRidePanel", "ride", "RidePanel"},
    {"openStarPanel", "holywar", "HolywarPanel"},
};

TEST(GrowthEntries, MenuEntriesAndScriptsOpenTheirScreensAndASecondCallClosesThem) {
  test::ScriptedClient client;
  client.enterScene(Value::object({{"level", 15}}));
  Screens& screens = client.core().screens;
  for (const Way& way : ways) {
    SCOPED_TRACE(way.screen);
    if (*way.handler) {
      client.core().menuHandlers.call(way.handler);
      EXPECT_TRUE(screens.isOpen(way.screen));
      client.core().menuHandlers.call(way.handler);
      EXPECT_FALSE(screens.isOpen(way.screen));
    }
    if (*way.script) {
      client.core().scripts.exec(std::string("Panel:open(") + way.script + ")", {client.player()});
      EXPECT_TRUE(screens.isOpen(way.screen));
      screens.close(way.screen);
    }
  }
}

TEST(GrowthEntries, OpeningTheConstellationsTakesTheEntrysHintAway) {
  test::ScriptedClient client;
  const Value tracks = Value().set(1, 0).set(2, 0).set(3, 0).set(4, 0).set(5, 0);
  client.enterScene(Value::object({{"level", 15}, {"b_holywar", tracks}}));
  client.push("holyMoney", 1000);
  Attention* entry = findButton(client.core(), "MainMenuToy.6");
  ASSERT_TRUE(entry);
  EXPECT_TRUE(entry->marked());
  client.tapImage("res/ui/main/control1.png");
  client.wait(1);
  client.tapImage("res/ui/main/star.png");
  EXPECT_FALSE(entry->marked());
  EXPECT_FALSE(entry->shining());
  EXPECT_TRUE(client.core().screens.isOpen("HolywarPanel"));
}

}  // namespace
}  // namespace zumel
