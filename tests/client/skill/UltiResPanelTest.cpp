/*
 * Checks the element screen, where seeking and the miracle play out over time while the records
 * are already ahead of them. The tests push the new record first, then the reply that starts the
 * animation, and look at the screen at set moments before and after it ends. What is lit and what
 * the counter says must change only once the roll is over. Closing the screen must drop a running
 * animation.
 */
#include <gmock/gmock.h>

#include "client/skill/DragonPearl.h"
#include "clients/TestClient.h"
#include "ui/Button.h"
#include "ui/ValueLabels.h"

namespace zumel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// State 1 is the lit picture and state 2 the unlit one, so picture(7, 2) is the seventh element,
// still dark.
std::string picture(int element, int state) {
  return "res/ui/ulti/" + std::to_string(element) + "_" + std::to_string(state) + ".png";
}

// Two of the seven are lit, and three seeks are left.
struct Elements : testing::Test {
  Elements() {
    // Only b2 and b5 are set; an element without an entry counts as unlit.
    client.enterScene(Value::object(
        {{"dragonNum", 3}, {"dragonMoney", 40}, {"b_dragon", Value().set("b2", 1).set("b5", 1)}}));
    client.open("UltiResPanel");
    client.takeRequests();
  }

  Button& seekButton() {
    return static_cast<Button&>(*client.core().anchors.find("UltiResPanel.btn1"));
  }
  bool shows(int element, int state) { return client.findImage(picture(element, state)); }

  test::ScriptedClient client;
};

TEST_F(Elements, EachControlAsksWithoutCheckingAndLitOnesTakeNoTaps) {
  client.saveGallery("UltiResPanel");
  EXPECT_EQ(seekButton().num(), 3);
  client.tapImage(picture(7, 2));
  // Element 2 is lit, so this tap must add nothing to the three requests expected below.
  client.tap(*client.findImage(picture(2, 1)));
  client.tapText("寻找元素");
  client.tapText("发动奇迹");
  EXPECT_THAT(client.takeRequests(),
              ElementsAre(R"(["lightPearl", 7])", R"(["getPearl"])", R"(["callDragon"])"));
  client.push("b_dragon", "b7", 1);
  client.receive("onLightPearl");
  EXPECT_FALSE(shows(7, 2));

  client.push("dragonNum", 0);
  EXPECT_FALSE(seekButton().enabled());
  EXPECT_EQ(seekButton().num(), 0);
  client.push("dragonNum", 3);
  EXPECT_TRUE(seekButton().enabled());
}

TEST_F(Elements, ASoughtElementLightsOnlyWhenItsRollHasLanded) {
  client.push("b_dragon", "b4", 1);
  client.push("dragonMoney", 44);
  client.receive("onGetPearl", 4);
  // The roll lands between 1.9 and 2.05 seconds after the reply, so these short waits look just
  // before and just after it.
  client.wait(1.9);
  EXPECT_TRUE(shows(4, 2)) << "the record is ahead of the roll";
  EXPECT_FALSE(client.shows("奇迹能量 +4"));
  client.wait(0.15);
  EXPECT_TRUE(client.shows("奇迹能量 +4"));
  client.saveGallery("DragonPearl");
  const auto* money = client.find<MoneyLabel>();
  ASSERT_TRUE(money);
  // The record already says 44, but the label keeps 40 until the roll has gone.
  EXPECT_THAT(client.texts(*money), ElementsAre("40")) << "the counter waits for the roll";
  client.wait(1);
  EXPECT_FALSE(shows(4, 2));
  EXPECT_FALSE(client.find<DragonPearl>());
  EXPECT_THAT(client.texts(*money), ElementsAre("44"));
}

TEST_F(Elements, TheMiracleGathersTheSevenAndClosingTakesItDown) {
  client.push("b_dragon", Value::object());
  client.receive("onCallDragon");
  client.wait(0.7);
  client.saveGallery("UltiResPanel-miracle");
  EXPECT_TRUE(client.findImage("res/ui/ulti/dragon.png"));
  // The emptied record turns all seven back to the unlit picture, b2 and b5 included.
  for (int element = 1; element <= 7; ++element) EXPECT_TRUE(shows(element, 2)) << element;
  client.wait(0.9);
  EXPECT_TRUE(client.shows("奇迹能量 +100"));

  // Starts a second miracle and closes the screen in the middle of it, so that reopening would
  // show any picture left over.
  client.receive("onCallDragon");
  client.core().screens.close("UltiResPanel");
  client.receive("onGetPearl", 3);
  client.open("UltiResPanel");
  EXPECT_FALSE(client.findImage("res/ui/ulti/dragon.png"));
  EXPECT_FALSE(client.find<DragonPearl>()) << "a seek answered while closed only redraws";
}

}  // namespace
}  // namespace zumel
