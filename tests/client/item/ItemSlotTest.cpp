/*
 * Checks the item grids and their tooltips: how a list names the slot behind each cell, which
 * buttons a tooltip offers, and when it closes. The fixture fills a bag, makes an ItemFeature of
 * its own and a panel to hold the cells. Its logic turns records into lists, show puts a list into
 * a grid, and a tap on a cell opens a tooltip through the shared tooltips object. Pushed records
 * then change the slots underneath, while requests are only collected.
 */
#include <gmock/gmock.h>

#include "client/item/ItemCells.h"
#include "client/item/ItemFeature.h"
#include "clients/TestClient.h"
#include "ui/Frames.h"

namespace zumel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

Value item(const char* id, int num = 1) { return Value::object({{"id", id}, {"num", num}}); }

struct ItemSlotTest : testing::Test {
  ItemSlotTest() {
    // The bag has 40 slots, of which 1, 2 and 33 are filled.
    client.enterScene(Value::object(
        {{"job", 3},
         {"bag_max", 40},
         {"b_bag",
          Value::object({{"1", item("951", 2)}, {"2", item("905")}, {"33", item("901")}})}}));
    items.emplace(client.core());
    grid = &client.core().mainView->add<FullPanel>().at(480, 320);
    client.takeRequests();
  }
  // The cells were made with items->tooltips, so they must go first. Members are destroyed only
  // after this body, items before client.
  ~ItemSlotTest() override { grid->removeFromParent(); }

  // Cell can't be deduced from its nested Record, so a caller names it, as in show<ItemCell>(...).
  template <class Cell>
  CellContainer<Cell>& show(const std::vector<typename Cell::Record>& records) {
    auto& cells = grid->add<CellContainer<Cell>>(TileLayout(4, {84, 336}), items->tooltips);
    cells.at(-380, -190).setDataList(records);
    return cells;
  }
  void tap(const Node* cell) {
    client.tap(*cell);
    // Gives the tooltip time to open or close before the next look.
    client.wait(0.4);
  }
  SlotItems firstPage() const { return items->logic.generateItemScrollDataList(bags::bag, 16)[0]; }

  test::ScriptedClient client;
  std::optional<ItemFeature> items;
  Node* grid;
};

TEST_F(ItemSlotTest, ListsNameEachSlotAsItsRequestsDo) {
  const auto pages = items->logic.generateItemScrollDataList(bags::bag, 16);
  // Pages of 16 split 40 slots into 1 to 16, 17 to 32 and 33 to 40. Slot 33 is thus the first of
  // the third page.
  ASSERT_EQ(pages.size(), 3);
  EXPECT_EQ(pages[2][0], (SlotItem{item("901"), "33", "b_bag", "33"}));

  client.push("pet_equip_max", 8);
  client.push("b_petEquip", 53, item("301").set("gems", Value().set(4, item("1011"))));
  const SlotItem gloves = items->logic.generateWornDataList(outfits::equipment, {"7", 2}).at(2);
  // Within the outfit the gloves are number 3, while their record lies under 53 of b_petEquip. The
  // gem below has to carry the 53.
  EXPECT_EQ(gloves.index, "3");
  EXPECT_EQ(ItemLogic::generateEquipGemDataList(gloves).at(3),
            (SlotItem{item("1011"), 4, "b_petEquip", "53"}));

  const Value soul = item("2003").set("level", 2);
  client.push("b_wainBag", 16, soul);
  EXPECT_EQ(items->starSouls.generateWainBagDataList().back().index, 16);
  EXPECT_EQ(items->starSouls.getNext(soul).neededExp, 400);
  EXPECT_EQ(items->starSouls.getNext(soul).bonus, 12);
  client.push("b_wainBtn", Value::object({{"btn1", 1}, {"btn3", 1}, {"btn4", 0}}));
  // A button that the record lacks counts as off, just like one set to 0.
  EXPECT_THAT(items->starSouls.getWainBtnList(), ElementsAre(true, false, true, false, false));
}

TEST_F(ItemSlotTest, AnItemInTheBagIsEitherUsedOrSold) {
  // Taken before the grid is there, since the main screen may show a "1" too. A single item must
  // not add another: only stacks write their number.
  const auto onesElsewhere = std::ranges::count(client.texts(), "1");
  auto& bag = show<ItemCell>(firstPage());
  EXPECT_THAT(client.texts(), testing::AllOf(Contains("2"), Contains("1").Times(onesElsewhere)));

  tap(bag.getCell(1));
  EXPECT_FALSE(client.shows("售"));
  client.saveGallery("ItemTooltip");
  client.tapText("使用");
  // Nothing has answered the first request, so slot 1 still holds its two items and can be used
  // again.
  tap(bag.getCell(1));
  client.tapText("全部使用");

  tap(bag.getCell(1));
  tap(bag.getCell(2));
  // The second tooltip has taken the place of the first; they don't pile up.
  EXPECT_EQ(client.core().panels.openList().size(), 1);
  EXPECT_THAT(client.texts(), testing::AllOf(Contains("售价:60"), Not(Contains("使用"))));
  client.tapText("出售");
  tap(bag.getCell(3));
  // Slot 3 is empty, so a tap on it opens nothing.
  EXPECT_THAT(client.core().panels.openList(), IsEmpty());
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["useItem", "1"])", R"(["useItemAll", "1"])",
                                                 R"(["sellItem", "bag", "2"])"));
}

TEST_F(ItemSlotTest, ATooltipFollowsItsSlotUntilTheItemThereChanges) {
  auto& bag = show<ItemCell>(firstPage());
  tap(bag.getCell(2));
  client.push("b_bag", 1, Value());
  // Neither a change in another slot nor a new amount of the same item closes the tooltip, and its
  // button still names slot 2.
  client.push("b_bag", 2, item("905", 3));  // One more of the same.
  EXPECT_TRUE(client.shows("赤岩矿石"));
  EXPECT_EQ(client.core().panels.openList().size(), 1);
  client.tapText("出售");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["sellItem", "bag", "2"])"));

  tap(bag.getCell(2));
  // The swap brings another item into slot 2, so the tooltip no longer fits what lies there.
  client.receive("swap", "bag", 33, "bag", 2);
  EXPECT_FALSE(client.shows("赤岩矿石"));
  client.push("b_bag", 1, item("951", 2));
  tap(bag.getCell(1));
  client.push("b_bag", 1, Value());
  EXPECT_THAT(client.core().panels.openList(), IsEmpty());
}

TEST_F(ItemSlotTest, RewardsSuitTheJobAndAreOnlyToBeLookedAt) {
  Value::List rewards = items->logic.getItemTableData("day1");
  // Cells count from 1: the table's two entries come first, so the added star soul is cell 3.
  rewards.push_back(item("2001"));
  auto& cells = show<ItemInfoCell>(rewards);

  tap(cells.getCell(1));
  EXPECT_THAT(client.texts(), testing::AllOf(Contains("小钱袋"), Not(Contains("使用"))));
  client.saveGallery("ItemInfoTooltip");
  client.tapText("小钱袋");
  tap(cells.getCell(3));
  EXPECT_THAT(client.core().panels.openList(), IsEmpty()) << "a star soul has no such tooltip";

  tap(cells.getCell(2));
  // The equipment among the rewards is the staff here, for a character of job 3.
  EXPECT_THAT(client.texts(), IsSupersetOf({"翠叶法杖", "攻击+40", "可镶嵌4颗宝石"}));
  client.saveGallery("EquipInfoTooltip");
}

TEST_F(ItemSlotTest, ARewardTablesTooltipLeadsToThoseOfItsEntries) {
  const auto showTable = [&] {
    items->tooltips.showItemTable(items->logic.getItemTableData("day1"));
    client.wait(0.4);
  };
  showTable();
  client.saveGallery("ItemTableTooltip");
  // The entry is found by its icon; a tap on it opens the tooltip of the staff itself.
  client.tapImage("res/icon/item/staff2.png");
  EXPECT_TRUE(client.shows("翠叶法杖"));

  showTable();
  items->tooltips.hideAll();
  EXPECT_THAT(client.core().panels.openList(), IsEmpty());
}

}  // namespace
}  // namespace zumel
