/*
 * Checks the party screen's one button, which depends on the time of day when the screen opens and
 * on the party field at any moment. Opening toggles the screen, so the test has to open it twice
 * to have it look at the clock again.
 */
#include <gmock/gmock.h>

#include "clients/TestClient.h"
#include "support/Calendar.h"
#include "ui/Button.h"

namespace zumel {
namespace {

using testing::ElementsAre;

struct PartyPanelTest : testing::Test {
  PartyPanelTest() { client.enterScene(Value::object({{"party", 0}})); }
  Button& button() {
    return dynamic_cast<Button&>(*client.core().anchors.find("PartyPanel.button"));
  }
  void open() {
    client.core().screens.open("PartyPanel");
    client.wait(0.4);
  }

  test::ScriptedClient client;
};

TEST_F(PartyPanelTest, TheButtonFollowsTheWindowAtOpeningAndTheRecordAlways) {
  test::advanceTo(client.clock(), 3, 11, 59);
  open();
  EXPECT_FALSE(button().enabled());
  // Sixty seconds lead from 11:59 past noon, where the window has begun.
  client.clock().advance(60);
  EXPECT_FALSE(button().enabled()) << "the window is looked at only at opening";
  open();
  EXPECT_FALSE(client.core().screens.isOpen("PartyPanel")) << "a second opening closes it";
  open();
  EXPECT_TRUE(button().enabled());
  client.saveGallery("PartyPanel");

  client.takeRequests();
  client.tap(button());
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["getParty"])"));
  // Takes effect at once, without another opening.
  client.push("party", 1);
  EXPECT_FALSE(button().enabled());
}

}  // namespace
}  // namespace zumel
