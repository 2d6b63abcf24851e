/*
 * Runs the shops from the table rows up to the requests that a purchase sends. One plain test
 * feeds ShopLogic a small made-up table; the others share a fixture whose player has a different
 * amount of each currency, so that a screen showing the wrong one is noticed. They open a shop,
 * tap by visible text and compare the requests sent since the last takeRequests, which also
 * empties the list. Records pushed while a screen is open must show on it without reopening.
 */
#include <gmock/gmock.h>

#include "client/shop/ExchangeCells.h"
#include "client/shop/MysteryCell.h"
#include "client/shop/ShopLogic.h"
#include "clients/TestClient.h"
#include "data/Content.h"
#include "engine/Label.h"
#include "support/Fixtures.h"
#include "ui/Page.h"

namespace zumel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Shops : testing::Test {
  Shops() {
    client.enterScene(Value::object(
        {{"level", 20}, {"gold", 123456}, {"money", 99999}, {"wainMoney", 900}, {"vigor", 4}}));
    // Drops what entering the scene has sent, so that the exact request lists in the tests hold
    // only their own taps.
    client.takeRequests();
  }

  void tap(std::string_view text) {
    client.tapText(text);
    client.wait(0.4);
  }
  // The buy button of the row that names this item.
  void buy(std::string_view name) {
    // The button has no text of its own to look for here, so the tap goes to a fixed offset from
    // the name label, 240 across, turned into stage coordinates. A change to the row's layout has
    // to be matched here. A failed assertion leaves only this helper, not the test that called it.
    const Node* label = client.findText(name);
    ASSERT_TRUE(label) << name;
    client.tap(label->toStage()(Point{240, label->height() / 2 - 24}));
    client.wait(0.4);
  }
  bool isOpen(const char* screen) { return client.core().screens.isOpen(screen); }

  test::ScriptedClient client;
};

TEST(ShopLogicTest, EveryRowCountsAndEachPageHoldsItsEightIndexes) {
  std::string csv = "id,shopId,index\n";
  for (int row = 1; row <= 16; ++row) csv += fmt::format("a{},2,{}\n", row, row);
  // A row that reuses an index still counts, and so adds a page; one of no shop is ignored.
  csv += "b,2,3\nc,4,1\nd,1,1\n";
  const test::TestTables tables{{{"Shop", csv}}};
  const ShopLogic shops(tables);
  EXPECT_EQ(shops.getCount("2"), 17);
  EXPECT_EQ(shops.getCount("1"), 1);
  EXPECT_EQ(shops.getCount("3"), 0);
  const auto pages = shops.generateDataList("2");
  // Shop 2 has 16 rows and the one that reuses index 3, so 17 rows at eight a page make three
  // pages. Index 3 falls on page 0 at position 2, and index 16 on page 1 at position 7.
  ASSERT_EQ(pages.size(), 3);
  EXPECT_EQ(pages[0][2]->id(), "b") << "the later row of an index";
  EXPECT_EQ(pages[1][7]->id(), "a16");
  EXPECT_EQ(std::ranges::count(pages[2], nullptr), 8) << "the 17th row has no index of its own";
  EXPECT_TRUE(shops.generateDataList("3").empty());
}

TEST_F(Shops, TheEquipmentShopSellsAtOnceAndShowsWhatItSells) {
  client.open("ExchangePanel", "2");
  EXPECT_TRUE(client.shows("装备商店"));
  // 123456 is shortened to 12万, with the rest cut off, while the 99999 pushed below is written in
  // full.
  EXPECT_TRUE(client.findText("金币：12万"));
  EXPECT_EQ(client.find<Page>()->count(), 2) << "nine rows";
  EXPECT_TRUE(client.findImage("res/ui/money/coin.png"));
  client.saveGallery("ExchangePanel");

  buy("卫兵胸甲");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["exchange", "402"])"));
  tap("卫兵胸甲");
  EXPECT_TRUE(client.shows("胸口还留着哥布林的棒痕"));
  client.push("gold", 99999);
  EXPECT_TRUE(client.findText("金币：99999"));
}

TEST_F(Shops, TheDiamondShopAsksFirstAndKeepsToItsOwnCurrency) {
  client.open("ExchangePanel", "3");
  EXPECT_TRUE(client.shows("神秘商店"));
  // A change of gold must leave this shop's line alone, as it counts the money field, still 99999.
  client.push("gold", 5);
  EXPECT_TRUE(client.findText("钻石：99999"));

  buy("烤肉");
  EXPECT_TRUE(client.shows("是否花费"));
  client.saveGallery("CostDialog");
  tap("取消");
  // Cancelling must send nothing; the request goes out only after the second dialog is confirmed.
  EXPECT_THAT(client.takeRequests(), IsEmpty());
  buy("烤肉");
  tap("确定");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["exchange", "953"])"));
}

TEST_F(Shops, OpeningAnotherShopWhileOneIsOpenOnlyCloses) {
  client.open("ExchangePanel", "3");
  // The panel is already open for shop 3, so this call shuts it instead of switching to shop 1,
  // which takes one more opening.
  client.core().screens.open("ExchangePanel", "1");
  EXPECT_FALSE(isOpen("ExchangePanel"));
  client.open("ExchangePanel", "1");
  EXPECT_TRUE(client.shows("星魂商店"));
  EXPECT_TRUE(client.findText("积分：900"));
  EXPECT_TRUE(client.findText("破军 Lv.1"));
  EXPECT_TRUE(client.findText("积分：300"));
  EXPECT_TRUE(client.shows("攻击+8"));
  client.saveGallery("WainExchangeCell");

  tap("破军 Lv.1");
  EXPECT_FALSE(client.shows("职业")) << "the star-soul rows open no tooltip";
  buy("破军 Lv.1");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["exchange", "2001"])"));
}

TEST_F(Shops, TheStarEnergyIsNoPropertyButHasABonusLine) {
  const Template& templates = client.core().content.templates;
  // The three ids cover the separate energy line, an item without a bonus, which gives an empty
  // text, and an ordinary property.
  EXPECT_EQ(WainExchangeCell::bonusText(templates, "wain100"), "星能 +1000");
  EXPECT_EQ(WainExchangeCell::bonusText(templates, "951"), "");
  EXPECT_EQ(WainExchangeCell::bonusText(templates, "2003"), "防御+6");
}

TEST_F(Shops, ShortOfVigourTheDungeonLeadsToTheDiamondShop) {
  // The fixture's vigor of 4 is too little to enter, so the first tap brings up a question and the
  // second, its confirmation, opens the shop.
  client.core().scripts.exec("Panel:open(dungeon, 1)", {client.player()});
  client.wait(0.4);
  tap("进入副本");
  tap("确定");
  EXPECT_TRUE(isOpen("ExchangePanel"));
  EXPECT_TRUE(client.shows("钻石："));
}

TEST_F(Shops, TheMysteryShopShowsTheOffersOfTheRecord) {
  // The record has no item3 or item4, so the panel has to cope with gaps between offers.
  client.push("b_mystery", Value::object({{"item1", "1"}, {"item2", "2"}, {"item5", "8"}}));
  client.open("CharPanel");
  tap("神秘商店");
  EXPECT_FALSE(isOpen("CharPanel"));
  ASSERT_TRUE(isOpen("MysteryPanel"));
  client.saveGallery("MysteryPanel");

  EXPECT_TRUE(client.findText("烤肉") && client.findText("小钱袋") && client.findText("黏液"));
  EXPECT_FALSE(client.findText("技能书"));
  // A count beside the icon, above the name, when an offer is of more than one.
  const auto offer = [this](std::string_view name) {
    // Reads the texts of the row around the name. The first is the count if there is one,
    // otherwise the name itself, as for 小钱袋 below.
    return client.texts(*client.findText(name)->parent());
  };
  EXPECT_EQ(offer("烤肉").front(), "3");
  EXPECT_EQ(offer("黏液").front(), "5");
  EXPECT_EQ(offer("小钱袋").front(), "小钱袋");
  const auto* slime = static_cast<const Label*>(client.findText("黏液"));
  EXPECT_EQ(slime->color(), (Color{153, 153, 153})) << "quality 1 is grey here";

  buy("小钱袋");
  tap("立即刷新");
  EXPECT_THAT(client.takeRequests(),
              ElementsAre(R"(["exchangeMystery", 2])", R"(["refreshMystery"])"));
  // The new record lacks item2, and its row must go while the panel stays open.
  client.push("b_mystery", Value::object({{"item1", "1"}, {"item5", "8"}}));
  EXPECT_FALSE(client.findText("小钱袋"));

  tap("烤肉");
  EXPECT_TRUE(client.shows("外焦里嫩"));
}

}  // namespace
}  // namespace zumel
