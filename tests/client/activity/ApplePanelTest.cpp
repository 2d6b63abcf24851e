/*
 * Checks the gold-shaking screen against pushed changes of the player's record: the tries left,
 * the price, the gold and the ten-shake button follow VIP level, use and player level. The fixture
 * starts with VIP 1, no try used, level 31 and 1000 gold, and each test pushes the fields it needs
 * from there.
 */
#include <gmock/gmock.h>

#include "clients/TestClient.h"
#include "ui/Button.h"

namespace zumel {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::IsEmpty;

struct ApplePanelTest : testing::Test {
  ApplePanelTest() {
    client.enterScene(Value::object({{"vip", 1}, {"appleNum", 0}, {"level", 31}, {"gold", 1000}}));
    client.open("ApplePanel");
    client.takeRequests();
  }
  Node& button(const char* name) {
    return *client.core().anchors.find("ApplePanel." + std::string(name));
  }

  test::ScriptedClient client;
};

TEST_F(ApplePanelTest, ShowsTheTriesThePriceAndTheGoldOfTheNextShake) {
  EXPECT_THAT(client.row("今日剩余次数: "), ElementsAre("今日剩余次数: ", "6/6"))
      << "VIP 1 shakes six times a day";
  EXPECT_THAT(client.row("获得"), ElementsAre("消耗", _, "钻石, ", "获得", "60000", "金币"))
      << "level 31";
  EXPECT_FALSE(button("buttonTen").visible());
  EXPECT_EQ(button("buttonOne").position().x, 0);

  // The price goes by tries already used: with two used the next costs 10, with three used 20. The
  // counts 9 and 25 lie beyond the six tries of VIP 1, and a price is shown all the same.
  const std::pair<int, const char*> bands[] = {
      {1, "10"}, {2, "10"}, {3, "20"}, {9, "40"}, {25, "80"}};
  for (const auto& [used, price] : bands) {
    client.push("appleNum", used);
    EXPECT_THAT(client.row("消耗"), ElementsAre("消耗", price, "钻石, ", "获得", "60000", "金币"))
        << used;
  }
  client.push("appleNum", 0);
  client.push("vip", 2);
  EXPECT_TRUE(button("buttonTen").visible());
  EXPECT_EQ(button("buttonOne").position().x, -100);
  EXPECT_THAT(client.row("今日剩余次数: "), ElementsAre("今日剩余次数: ", "7/7"));
  client.saveGallery("ApplePanel");
}

TEST_F(ApplePanelTest, ShakesAskOnlyWhileATryIsLeft) {
  client.push("vip", 2);
  // Six of seven used leaves a single try, which is enough for the ten-shake to be sent.
  client.push("appleNum", 6);
  client.tapText("摇十摇");
  client.push("appleNum", 7);
  client.tapText("摇一摇");
  client.tapText("摇十摇");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["appleGoldMulti"])"));
  EXPECT_TRUE(client.shows("当日购买次数已满，提升VIP可获得额外次数"));
}

TEST_F(ApplePanelTest, EachChangeOfGoldFloatsUpWhileTheScreenIsOpen) {
  client.core().screens.open("ApplePanel");  // Once more: still one listener.
  client.push("gold", 500);
  EXPECT_TRUE(client.shows("获得-500金币"));
  int labels = 0;
  // Whole texts are compared, so the longer line that begins with 获得 is not counted as a second
  // label.
  for (const std::string& text : client.texts()) labels += text == "-500金币";
  EXPECT_EQ(labels, 1);

  client.tapImage("res/ui/common/close3.png");
  // Lets the earlier lines vanish, so that a 400 found afterwards could come only from the change
  // from 500 to 900.
  client.wait(3.5);
  client.push("gold", 900);
  EXPECT_FALSE(client.shows("400金币"));
}

}  // namespace
}  // namespace zumel
