/*
 * Drives the activity screen of a scripted client and checks when a chosen card offers a way in.
 * The fixture enters the scene and opens the screen; the tests then set the clock, choose a card
 * by a tap or through the panel itself, and look at the enter button. Day numbers count from
 * Sunday as 1, so 2 is Monday and 4 is Wednesday.
 */
#include <gmock/gmock.h>

#include "client/activity/ActivityPanel.h"
#include "clients/TestClient.h"
#include "support/Calendar.h"
#include "ui/Button.h"

namespace zumel {
namespace {

constexpr const char* answer = "res/icon/activity/answer.png";
constexpr const char* bounty = "res/icon/activity/bh.png";

struct ActivityPanelTest : testing::Test {
  ActivityPanelTest() {
    client.enterScene();
    client.open("ActivityPanel");
    client.takeRequests();
  }
  Node& enterButton() { return *client.core().anchors.find("ActivityPanel.enterButton"); }

  test::ScriptedClient client;
};

TEST_F(ActivityPanelTest, ACardShowsItsTextsAndAWayInWhileItsWindowIsOpen) {
  EXPECT_FALSE(enterButton().visible()) << "nothing is chosen at first";
  EXPECT_FALSE(client.shows("【活动时间】"));

  test::advanceTo(client.clock(), 3, 21, 0);  // A Tuesday evening.
  client.tapImage(answer);
  EXPECT_TRUE(client.shows("每日10:00 - 22:00") && client.shows("【活动奖励】 : "));
  EXPECT_TRUE(enterButton().visible());
  client.saveGallery("ActivityPanel");

  // The clock moves first and the card is tapped again, so this covers a fresh choice at the
  // closing minute: 22:00 itself no longer counts as open.
  test::advanceTo(client.clock(), 3, 22, 0);
  client.tapImage(answer);
  EXPECT_FALSE(enterButton().visible()) << "closed at 22:00, yet the card reads as open";
  EXPECT_TRUE(client.shows("已经开启"));

  test::advanceTo(client.clock(), 4, 21, 0);
  client.tapImage(bounty);
  EXPECT_TRUE(enterButton().visible());
  client.tapText("进入活动");
  client.wait(0.4);
  EXPECT_FALSE(client.core().screens.isOpen("ActivityPanel"));
  EXPECT_TRUE(client.core().screens.isOpen("BHPanel"));
}

TEST_F(ActivityPanelTest, TurningThePageForgetsTheChoice) {
  auto& panel = client.core().screens.get<ActivityPanel>();
  client.tapImage(bounty);
  ASSERT_TRUE(panel.chosen.key());
  panel.setPage(2);
  EXPECT_FALSE(panel.chosen.key());
  EXPECT_FALSE(enterButton().visible());
  panel.setPage(1);
  EXPECT_FALSE(panel.chosen.key()) << "coming back brings nothing back";

  test::advanceTo(client.clock(), 2, 21, 0);  // The arena, on page 2, opens on Monday evenings.
  // The panel is still on page 1 here, so the arena's card is chosen directly instead of by a tap.
  panel.select({"activity6", 6});
  ASSERT_TRUE(enterButton().visible());
  panel.enterActivity();
  EXPECT_FALSE(panel.isOpen());
  EXPECT_TRUE(client.core().screens.isOpen("LadderPanel")) << "the arena's card leads to it";
}

}  // namespace
}  // namespace zumel
