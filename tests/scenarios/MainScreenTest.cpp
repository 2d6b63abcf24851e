/*
 * Drives the main screen by touch and key against a test server of each test's own. One test
 * creates a character and enters screens through the menu's icons; the other presses Escape over
 * several kinds of screen. Both judge the outcome largely by asking the client which screens are
 * open.
 */
#include <gmock/gmock.h>

#include "client/story/StoryPanel.h"
#include "engine/Scancode.h"
#include "engine/TextField.h"
#include "players/Gamer.h"

namespace zumel {
namespace {

TEST(MainScreen, ANewWitchSeesHerPurseFillAndOpensEveryEntryOfTheMainMenu) {
  test::TestServer server;
  test::Gamer gamer(server);
  gamer.logIn("lan", "secret");
  ASSERT_TRUE(gamer.waitUntil([&] { return gamer.findImage("res/ui/create/32.png"); }));
  gamer.tapImage("res/ui/create/32.png");
  // Read while the creation screen still stands, to be compared with the name in the player's
  // record once the town is reached.
  const std::string name = gamer.find<TextField>()->text();
  gamer.tapImage("res/ui/create/create01.png");
  gamer.waitForTown();
  EXPECT_EQ(gamer.player().text("name"), name);
  EXPECT_TRUE(gamer.findImage("res/ui/portrait/3.png"));

  // Walks a copy, since removing a panel may change the open list under the loop.
  for (const auto& panel : std::vector(gamer.core().panels.openList())) {
    gamer.core().panels.removeChild(*panel.get());  // Whatever greets a new character.
  }
  gamer.arrange([](server::Player& player) { player.set("gold", 250'000); });
  // 万 stands for ten thousand: 250,000 / 10,000 = 25.
  EXPECT_TRUE(gamer.findText("25万"));

  gamer.tapImage("res/ui/main/control1.png");
  // Only the first entry spells out std::pair: the list's type is deduced from it, and the bare
  // braces convert to that type.
  for (const auto& [icon, screen] : {std::pair{"char", "CharSelectPanel"},
                                     {"world", "WorldPanel"},
                                     {"quest01", "MissionPanel"}}) {
    gamer.wait(0.3);
    gamer.tapImage("res/ui/main/" + std::string(icon) + ".png");
    EXPECT_TRUE(gamer.core().screens.isOpen(screen)) << screen;
    gamer.core().screens.close(screen);
  }
}

TEST(MainScreen, TheEscapeKeyClosesWhatIsOnTopByItsCloseButtonAndLeavesTheStoryStrip) {
  test::TestServer server;
  test::Gamer gamer(server);
  gamer.join("escape");
  // A whole keystroke, press and release, then half a second for the client to act on it before
  // the checks.
  const auto escape = [&] {
    gamer.engine().keyChanged(Scancode::Escape, true);
    gamer.engine().keyChanged(Scancode::Escape, false);
    gamer.wait(0.5);
  };
  const auto isOpen = [&](const char* screen) { return gamer.core().screens.isOpen(screen); };

  // A full frame, a corner button of the screen's own, a frame of its own size, a small button of
  // the screen's own, and one with a caption.
  for (const char* screen :
       {"RankPanel", "LadderPanel", "GemCompoPanel", "SevenPanel", "ChatPanel"}) {
    gamer.open(screen);
    ASSERT_TRUE(isOpen(screen)) << screen;
    escape();
    EXPECT_FALSE(isOpen(screen)) << screen;
  }

  gamer.open("CharSelectPanel");
  gamer.open("WorldPanel");
  escape();
  EXPECT_FALSE(isOpen("WorldPanel"));
  EXPECT_TRUE(isOpen("CharSelectPanel")) << "only the top one closes";
  escape();
  EXPECT_FALSE(isOpen("CharSelectPanel"));

  // Counts the calls of the story's end callback, so the test can tell a strip that merely stays
  // open from one whose story was ended by the key.
  int ends = 0;
  gamer.core().screens.get<StoryPanel>().play(
      10, [&ends] { ++ends; }, StoryPanel::Place::Town);
  gamer.wait(0.5);
  escape();
  EXPECT_TRUE(isOpen("StoryPanel")) << "a story ends by its taps alone";
  EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace zumel
