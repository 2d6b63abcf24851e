/*
 * Checks how dialogue is played over town and battle, and how the intro panel takes touches.
 * Stories run through the shared StoryPanel, which is given a place and a callback, and the tests
 * count callbacks to tell a finished story from a displaced one. Entering and leaving battle on
 * the layers decides which of two stories holds the strip, so the order of those calls and of play
 * is what the two battle tests are about.
 */
#include <gmock/gmock.h>

#include "client/core/Layers.h"
#include "client/story/IntroPanel.h"
#include "client/story/StoryPanel.h"
#include "clients/TestClient.h"
#include "support/Fixtures.h"

namespace zumel {
namespace {

constexpr Point onStrip{480, 100};

struct StoryTest : testing::Test {
  StoryTest() { client.enterScene(); }

  // Counts into the counter the caller passes, so a test with two stories can tell which of them
  // ended.
  void play(const Key& story, int& ends, StoryPanel::Place place = StoryPanel::Place::Town) {
    client.core().screens.get<StoryPanel>().play(
        story, [&ends] { ++ends; }, place);
  }
  // Gives 0 when the speaker has no picture on screen. The expected places, 810 and 150, differ
  // from that, so a missing picture fails the check.
  double xOf(const std::string& speaker) {
    const Node* picture = client.findImage("res/icon/headPic/" + speaker + ".png");
    return picture ? picture->position().x : 0;
  }

  test::ScriptedClient client;
  int ends = 0;
};

TEST_F(StoryTest, PlaysALineForEachTapAndCallsBackOnce) {
  play(10, ends);
  client.wait(0.4);
  EXPECT_EQ(xOf("elder"), 810);
  client.saveGallery("StoryPanel");

  client.tap({480, 560});
  EXPECT_TRUE(client.shows("孩子，你听")) << "a touch above the strip is not for it";
  client.tap(onStrip);
  client.tap(onStrip);
  EXPECT_EQ(xOf("1"), 150);
  client.tap(onStrip);
  EXPECT_EQ(ends, 0);
  // The counter is 0 after three taps on the strip and must be 1 after five. A second callback
  // would make it 2.
  client.tap(onStrip);
  client.tap(onStrip);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(client.find<StoryPanel>(), nullptr);
}

TEST_F(StoryTest, AStoryWithoutLinesCallsBackAndShowsNothing) {
  const test::LogCapture missingRow;
  play("none", ends);
  // Nothing is waited for or tapped in between: the callback has already run when play returns.
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(client.find<StoryPanel>(), nullptr);
}

TEST_F(StoryTest, ABattlesStoryTakesTheStripFromTheTown) {
  int townEnds = 0;
  play(10, townEnds);
  client.core().layers.enterBattle();
  play(1002, ends, StoryPanel::Place::Battle);
  EXPECT_TRUE(client.shows("狼王灰鬃"));
  client.tap(onStrip);
  client.tap(onStrip);
  EXPECT_EQ(ends, 1);
  // The displaced story of the town is dropped without its callback, and leaving the battle does
  // not bring it back.
  EXPECT_EQ(townEnds, 0);

  client.core().layers.exitBattle();
  EXPECT_EQ(client.find<StoryPanel>(), nullptr);
}

TEST_F(StoryTest, ATownsStoryLetsTheFightGoOnAndWaitsInTown) {
  int townEnds = 0;
  client.core().layers.enterBattle();
  play(1002, ends, StoryPanel::Place::Battle);
  play(10, townEnds);
  // Playing the town's story ends the battle's at once and calls it back, so that a fight waiting
  // for that callback can go on.
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(client.find<StoryPanel>(), nullptr);

  client.core().layers.exitBattle();
  EXPECT_TRUE(client.shows("孩子，你听"));
  EXPECT_EQ(townEnds, 0);
}

TEST_F(StoryTest, TheIntroTakesTouchesOnceItHasGrown) {
  client.core().layers.enterBattle();
  // The callback reads intro by reference, which holds the panel once open has returned. It
  // removes the panel on the second call, so the third tap below must count for nothing.
  NodeRef<IntroPanel> intro = IntroPanel::open(client.core(), "controls", [&] {
    if (++ends == 2) intro.remove();
  });
  client.wait(0.3);
  // At 0.3 seconds the panel is still growing and ignores the tap; at 0.5 the same point near the
  // edge of the screen is accepted.
  client.tap({20, 620});
  EXPECT_EQ(ends, 0);
  client.wait(0.2);
  client.saveGallery("IntroPanel");
  for (int tap = 0; tap < 3; ++tap) client.tap({20, 620});
  EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace zumel
