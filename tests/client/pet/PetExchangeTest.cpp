/*
 * Tests the pet draws: the format of the remaining time, the three cards with their free draws and
 * countdown, and the popup that reveals a drawn pet. The fixture enters the town, pushes draws of
 * which the super one is 61 seconds from being free, and opens the panel, so a countdown is
 * already running when a test begins. Results are read from the texts, the number on each card's
 * button and the requests sent.
 */
#include <gmock/gmock.h>

#include "client/pet/PetExchangeItem.h"
#include "client/pet/PopupPet.h"
#include "clients/TestClient.h"
#include "rules/PetDraws.h"
#include "ui/Button.h"

namespace zumel {
namespace {

using testing::ElementsAre;

// Days are written only when there are any, and a fraction of a second is cut off, not rounded:
// 3599.6 gives 00:59:59.
TEST(PetDrawTime, CountsDaysThenHoursMinutesAndSeconds) {
  const std::pair<double, const char*> cases[] = {
      {86400 + 3600 + 60 + 1, "1天01:01:01"},
      {59, "00:00:59"},
      {259200, "3天00:00:00"},
      {3599.6, "00:59:59"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(PetExchangeItem::getTime(seconds), text);
}

struct PetExchangeTest : testing::Test {
  PetExchangeTest() {
    client.enterScene(Value::object({{"money", 250}}));
    // From the moment the town stands, however long loading it took.
    const double now = client.clock().seconds();
    // 259200 seconds are three days, so a super draw dated 61 seconds after now - 259200 has 61
    // seconds left, shown as 00:01:01.
    draws = Value::object({{"normal", 0}, {"advanced", 1}, {"super", now - 259200 + 61}});
    client.push("b_petExchange", draws);
    client.open("PetExchangePanel");
    client.takeRequests();
  }
  PetExchangeItem& card(int index) {
    return dynamic_cast<PetExchangeItem&>(
        *client.core().anchors.find("PetExchangePanel.item" + std::to_string(index)));
  }

  Value draws;
  test::ScriptedClient client;
};

TEST_F(PetExchangeTest, CardsShowTheFreeDrawsAndCountDownToTheTopOne) {
  client.saveGallery("PetExchangePanel");
  EXPECT_TRUE(client.shows("(0/10)") && client.shows("今日可免费召唤0次"));
  EXPECT_TRUE(client.shows("(1/1)"));
  EXPECT_EQ(card(1).exchangeBtn().num(), 0);
  EXPECT_EQ(card(2).exchangeBtn().num(), 1);
  EXPECT_TRUE(client.shows("00:01:01后免费"));
  EXPECT_EQ(card(3).exchangeBtn().num(), 0);

  // Each push changes a copy, so draws keeps its values and the super time stays the same. Two
  // redraws must not leave a second countdown behind.
  client.push("b_petExchange", Value(draws).set("normal", 3));
  client.push("b_petExchange", Value(draws).set("normal", 2));
  // The clock jumps over the 61 seconds that are left, and the wait then lets the countdown notice
  // it.
  client.clock().advance(61);
  client.wait(1.1);
  EXPECT_TRUE(client.shows("每3天可免费召唤1次")) << "by itself, with one countdown";
  EXPECT_EQ(card(3).exchangeBtn().num(), 1);

  for (int index = 1; index <= 3; ++index) client.tap(card(index).exchangeBtn());
  EXPECT_THAT(client.takeRequests(),
              ElementsAre(R"(["petExchange", "normal"])", R"(["petExchange", "advanced"])",
                          R"(["petExchange", "super"])"))
      << "the server decides what is free";
}

// The countdown and the level-up popup run on the login's timers, and end with it.
TEST_F(PetExchangeTest, ALogoutEndsTheCountdownAndThePopup) {
  client.push("b_pet", "1", Value::object({{"id", "1"}, {"level", 1}}));
  // The rise from level 1 to 2 is what starts the popup.
  client.push("b_pet", "1", Value::object({{"id", "1"}, {"level", 2}}));
  client.game().logout();
  // Both waits outlast the popup's two seconds, so a timer that survived the logout would fire
  // here.
  client.wait(3);
  client.enterScene();
  client.wait(3);
  EXPECT_FALSE(client.find<PetExchangeItem>());
}

TEST_F(PetExchangeTest, ADrawnPetIsRevealedUntilItsCardIsTapped) {
  client.receive("onPetExchange", "12");
  client.wait(0.6);
  client.saveGallery("PopupPet");
  ASSERT_TRUE(client.find<PopupPet>());
  EXPECT_TRUE(client.shows("蓝焰幼龙"));
  client.tap({40, 40});
  client.wait(0.5);
  EXPECT_TRUE(client.find<PopupPet>()) << "the dim back only waits";
  client.tapImage("res/ui/charSelect/back2.png");
  client.wait(0.5);
  EXPECT_FALSE(client.find<PopupPet>());

  // A pet that the player already owns is turned into 800 佣兵值 and announced by a text.
  client.receive("onPetOwn", "12");
  EXPECT_TRUE(client.shows("招募到已有宠物，佣兵值: +800"));
}

}  // namespace
}  // namespace zumel
