/*
 * Checks the bounty screen: three cards filled from b_bhEl, a strip and counters that follow the
 * record, and buttons that send requests to the server. The fixture gives slots 1 and 2 known
 * targets and slot 3 one without a template row, so filled and empty cards stand side by side.
 * Later pushes replace single fields and must show without the screen being opened again.
 */
#include <gmock/gmock.h>

#include "client/activity/BHPanel.h"
#include "clients/TestClient.h"
#include "ui/Button.h"

namespace zumel {
namespace {

using testing::ElementsAre;

struct BHPanelTest : testing::Test {
  BHPanelTest() {
    const auto target = [](const char* el) { return Value::object({{"el", el}}); };
    client.enterScene(Value::object(
        {{"level", 35},
         {"vip", 3},
         {"b_bhEl", Value::object({{"1", target("1")}, {"2", target("9")}, {"3", target("99")}})},
         {"bhNum", 7},
         {"bhCount", 12},
         {"bhHasGet", 9},
         {"bhBuyNum", 2}}));
    client.open("BHPanel");
    client.takeRequests();
  }
  BHCell& card(int slot) {
    // The cast to a reference throws if the anchor holds another type, so a wrong node cannot pass
    // unnoticed.
    return dynamic_cast<BHCell&>(
        *client.core().anchors.find("BHPanel.cellContainer", std::to_string(slot)));
  }
  Attention& buyButton() {
    return dynamic_cast<Attention&>(*client.core().anchors.find("BHPanel.buyBtn"));
  }

  test::ScriptedClient client;
};

TEST_F(BHPanelTest, CardsPayByColourAndTheStripFollowsTheRecord) {
  EXPECT_THAT(client.texts(card(1)), ElementsAre("金币", "60000", "佣兵值", "30", "挑战"));
  // From six digits on, gold is shortened to units of 万 (ten thousand), while the 60000 of the
  // first card is written out.
  EXPECT_THAT(client.texts(card(2)), ElementsAre("金币", "14万", "佣兵值", "72", "挑战"));
  EXPECT_FALSE(card(3).enterButton().visible()) << "a target without a row";
  // Replaces slot 3 alone; the card must bring its button back once its target has a row.
  client.push("b_bhEl", "3", Value::object({{"el", "5"}}));
  EXPECT_TRUE(card(3).enterButton().visible());
  EXPECT_THAT(client.texts(card(3)), ElementsAre("金币", "90000", "佣兵值", "45", "挑战"));
  client.saveGallery("BHPanel");
  EXPECT_TRUE(client.shows("今日还可挑战7次"));
  EXPECT_TRUE(client.findImage("res/ui/game/bh/8.png")) << "nine gifts show as eight";
  EXPECT_EQ(buyButton().num(), 5 - 2);

  client.push("bhBuyNum", 5);
  EXPECT_EQ(buyButton().num(), 0);
  client.push("bhHasGet", 0);
  EXPECT_TRUE(client.findImage("res/ui/game/bh/0.png"));
  client.push("bhNum", 6);
  EXPECT_TRUE(client.shows("今日还可挑战6次"));
}

TEST_F(BHPanelTest, ButtonsAskTheServerWithTheSlot) {
  int hidden = 0;
  const auto listening = client.core().events.add("GuideArrowHide", [&] { ++hidden; });
  client.tap(card(2).enterButton());
  EXPECT_EQ(hidden, 1);
  client.tapImage("res/ui/common/close4.png");
  client.tapText("购买次数");
  client.tapImage("res/ui/game/bh/gift.png");
  // Slots go out as text, "2" and "3", while buying and collecting carry no argument.
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["bhEnter", "2"])", R"(["bhGiveUp", "3"])",
                                                 R"(["bhBuy"])", R"(["bhGet"])"));

  client.push("b_bhEl", "1", Value::object({{"el", "9"}}));
  EXPECT_TRUE(card(1).enterButton().visible());
}

}  // namespace
}  // namespace zumel
