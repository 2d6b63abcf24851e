/*
 * Drives scrolling lists, paged lists and slot grids with simulated touches, then checks what they
 * show, which taps they hear and where they come to rest. The cells write each tap into the
 * fixture's word list, so one comparison shows what was hit and in which order. Coordinates run
 * upwards: a list 150 high at y 175 covers 100 to 250, with its first row at the top.
 */
#include <gmock/gmock.h>

#include "engine/Label.h"
#include "harness/Driver.h"
#include "ui/Button.h"
#include "ui/Clearance.h"
#include "ui/Page.h"
#include "ui/ScalePanel.h"
#include "ui/ScrollPanel.h"

namespace zumel {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Words = std::vector<std::string>;

struct WordRow : ScrollCell {
  using Record = std::string;
  static constexpr Size cellSize{400, 60};

  WordRow(Engine& engine, Words& taps) : ScrollCell(engine), taps_(taps) {
    // The button keeps its tap to itself: a touch on it writes "button" and not also the row's
    // word.
    add<Button>(ButtonLook::plain()).at(330, 30).onTap([this] { taps_.push_back("button"); });
  }
  void onUpdate(const Record& word) { label_.setText(word); }
  void onTap(Point) override { taps_.push_back(label_.text()); }

  Words& taps_;
  Label& label_ = add<Label>(20).at(100, 30);
};

struct WordSlot : SlotCell {
  using Record = std::string;
  static constexpr Size cellSize{72, 72};

  WordSlot(Engine& engine, Words& taps) : SlotCell(engine), taps_(taps) {}
  void setData(const Record& word) { label_.setText(word); }
  // The slot number comes first, so a slot without a word still leaves a trace: "1w33" for a
  // filled slot 1, "16" for an empty slot 16.
  void onTap() override { taps_.push_back(std::to_string(slot()) + label_.text()); }

  Words& taps_;
  Label& label_ = add<Label>(20);
};

struct ListTest : testing::Test {
  static Words numbered(int count) {
    Words words;
    for (int i = 1; i <= count; ++i) words.push_back("w" + std::to_string(i));
    return words;
  }

  Words shownWords() const {
    Words words = driver.texts();
    std::erase(words, "");
    return words;
  }

  // Declared before driver and so destroyed after it, because cells on the driver's stage refer to
  // this list.
  Words taps;
  test::Driver driver;
};

TEST_F(ListTest, AVerticalListStartsWithItsLastRecordAndReusesItsRows) {
  auto& list = driver.stage().add<ScrollPanel<std::string>>(Size{400, 150}, rowsOf<WordRow>(taps));
  list.at(200, 175).vertical().setData(numbered(100));
  // Rows are 60 high: w100 fills 190 to 250, w99 130 to 190, and w98 starts at 70, with only its
  // part above 100 in view.
  EXPECT_THAT(shownWords(), UnorderedElementsAre("w100", "w99", "w98"));

  driver.tap({100, 220});
  driver.drag({100, 160}, {100, 166});  // Too short for a drag.
  // The button's centre is 30 above its row's lower edge, so for w98 it lies at y 100, exactly on
  // the edge of the view.
  driver.tap({330, 110});
  driver.tap({330, 90});  // The same button, where the view cuts it off.
  EXPECT_THAT(taps, ElementsAre("w100", "w99", "button"));

  const size_t nodesPerRow = 6, before = driver.engine().nodeCount();
  // Each drag moves 490, far more in total than the 100 * 60 - 150 = 5850 that can scroll, so the
  // list must stop at its end.
  for (int i = 0; i < 50; ++i) driver.drag({100, 110}, {100, 600});
  driver.wait(1);
  EXPECT_THAT(shownWords(), UnorderedElementsAre("w1", "w2", "w3"));
  EXPECT_LE(driver.engine().nodeCount(), before + nodesPerRow);
  EXPECT_EQ(taps.size(), 3);

  list.setData({"only"});
  EXPECT_THAT(shownWords(), ElementsAre("only"));
  driver.tap({100, 220});
  EXPECT_EQ(taps.back(), "only");
}

TEST_F(ListTest, AVerticalListSignsTheRowsHiddenAboveAndBelow) {
  auto& list = driver.stage().add<ScrollPanel<std::string>>(Size{400, 150}, rowsOf<WordRow>(taps));
  list.at(200, 175).vertical().setData(numbered(2));
  const auto signs = [this] {
    Words shown;
    for (const char* sign : {"moreUp", "moreDown"}) {
      if (driver.findImage("res/ui/common/" + std::string(sign) + ".png")) shown.push_back(sign);
    }
    return shown;
  };
  EXPECT_THAT(signs(), ElementsAre()) << "all in sight";

  // A sign stands on no text of the rows, nor on what shows of the row half in sight.
  const auto signsCoverRows = [&] {
    const Rect view = stageBounds(list);
    for (const char* sign : {"moreUp", "moreDown"}) {
      const Node* shown = driver.findImage("res/ui/common/" + std::string(sign) + ".png");
      for (int i = 0; shown && i < 5; ++i) {
        // A record may have no row at the moment, and a row may reach past the view, hence the
        // null check and the intersection.
        const Node* row = list.row<WordRow>(i);
        if (row && overlaps(stageBounds(*shown), stageBounds(*row).intersection(view))) return true;
      }
    }
    return false;
  };

  list.setData(numbered(5));
  EXPECT_THAT(signs(), ElementsAre("moreDown"));
  EXPECT_FALSE(signsCoverRows());
  // Five rows are 300 high, so 150 can scroll. A drag of 60 hides one row above and still leaves
  // some below.
  driver.drag({100, 110}, {100, 170});
  driver.wait(1);
  EXPECT_THAT(signs(), ElementsAre("moreUp", "moreDown"));
  EXPECT_FALSE(signsCoverRows());
  driver.drag({100, 110}, {100, 600});
  driver.wait(1);
  EXPECT_THAT(shownWords(), UnorderedElementsAre("w1", "w2", "w3"));
  EXPECT_THAT(signs(), ElementsAre("moreUp"));

  list.setData(numbered(1));
  EXPECT_THAT(signs(), ElementsAre());
}

TEST_F(ListTest, AListWithoutTouchesNeitherScrollsNorTapsAndComesBackAsItWas) {
  auto& list = driver.stage().add<ScrollPanel<std::string>>(Size{400, 150}, rowsOf<WordRow>(taps));
  list.at(200, 175).vertical().setData(numbered(10));
  list.setTouchEnabled(false);
  driver.tap({100, 220});
  driver.drag({100, 110}, {100, 600});
  driver.wait(1);
  EXPECT_THAT(taps, ElementsAre());
  EXPECT_THAT(shownWords(), UnorderedElementsAre("w10", "w9", "w8"));

  list.setTouchEnabled(true);
  driver.tap({100, 220});
  EXPECT_THAT(taps, ElementsAre("w10"));
}

TEST_F(ListTest, PagesSnapAndAreReportedAfterEveryMoveAndFill) {
  std::vector<int> reports;
  auto& dots = driver.stage().add<Page>();
  auto& list = driver.stage().add<ScrollPanel<Words>>(
      Size{400, 400}, pagesOf<WordSlot>({400, 400}, BagLayout(), taps));
  list.at(700, 200).paged([&](int page) { reports.push_back(page); }).dots(dots);
  list.setData(cut(numbered(40), 16));
  EXPECT_EQ(dots.count(), 3);

  // Half a page is 200: a drag of 190 falls back to page 1 and 210 turns to page 2. From there 850
  // would reach 1250, past the last page at 800, and ends on page 3. The fill adds the first
  // report.
  for (const int distance : {190, 210, 850}) {
    driver.drag({880, 320}, {880 - distance, 320});
    driver.wait(0.2);
    EXPECT_EQ(list.scroll(), 400 * (reports.back() - 1));
  }
  EXPECT_EQ(dots.current(), 3);
  driver.tap({550, 320});
  driver.tap({820, 50});
  EXPECT_THAT(taps, ElementsAre("1w33", "16"));

  // A screen that fills its list and then turns it hears once, and only after it has finished.
  list.setData(cut(numbered(20), 16));
  // There are only two pages now, so page 9 becomes page 2. Its report arrives between 0.1 and 0.2
  // seconds later.
  list.setPage(9);
  EXPECT_THAT(reports, ElementsAre(1, 1, 2, 3));
  EXPECT_EQ(dots.count(), 2);
  driver.wait(0.1);
  EXPECT_EQ(reports.size(), 4u);
  driver.wait(0.1);
  EXPECT_THAT(reports, ElementsAre(1, 1, 2, 3, 2));
}

TEST_F(ListTest, AListThatLeavesTheStageStillSettles) {
  const auto list =
      driver.stage().make<ScrollPanel<std::string>>(Size{400, 60}, rowsOf<WordRow>(taps));
  driver.stage().addChild(list);
  list->at(500, 30).paged().setData(numbered(3));
  driver.drag({500, 30}, {250, 30});
  // At 250, past half of 400, the list has yet to settle on its second page. The pointer held here
  // keeps it alive off the stage.
  list->removeFromParent();
  driver.wait(0.2);
  EXPECT_EQ(list->scroll(), 400);
}

TEST_F(ListTest, AGridAnswersATouchAsItBeginsAndLetsItThrough) {
  driver.stage().add<ScalePanel>(skin("panelBack30"), 30, Size{900, 900}).onTap([this] {
    taps.push_back("frame");
  });
  auto& grid = driver.stage().add<CellContainer<WordSlot>>(TileLayout(4, {220, 144}), taps);
  grid.setDataList(numbered(6));
  grid.setDataList({"a", "", "c"});
  EXPECT_THAT(shownWords(), ElementsAre("a", "c"));
  EXPECT_EQ(grid.getCell("4")->position(), Point(36, 36));
  EXPECT_EQ(grid.getCell(5), nullptr);

  driver.touch(Touch::Phase::Began, {150, 100});
  // Slot 3 answers as the touch begins. The frame beneath gets the same touch and answers once it
  // ends.
  EXPECT_THAT(taps, ElementsAre("3c"));
  driver.touch(Touch::Phase::Ended, {150, 100});
  driver.tap({216, 100});  // A slot's right edge is outside it.
  EXPECT_THAT(taps, ElementsAre("3c", "frame", "frame"));
  EXPECT_EQ(grid.selectedIndex(), 3);
}

// A tile's top edge is its own and its bottom edge the next row's; a fixed slot is the other way.
TEST_F(ListTest, ATouchOnAnEdgeFallsInOneSlotOnly) {
  const auto& tiles = driver.stage().add<CellContainer<WordSlot>>(TileLayout(4, {220, 144}), taps);
  const auto& bag = driver.stage().add<CellContainer<WordSlot>>(BagLayout(), taps);
  // Cells are 72 square. Tiles stand three to a row, so y 72 is the top edge of slot 4, and at x
  // 215 that row has no slot. The bag's slot 1 spans 14 to 86 across and 284 to 356 up.
  const std::tuple<const SlotGrid&, Point, std::optional<int>> cases[] = {
      {tiles, {10, 144}, 1},
      {tiles, {10, 72}, 4},
      {tiles, {10, 0}, std::nullopt},
      {tiles, {215, 72}, std::nullopt},
      {bag, {14, 284}, 1},
      {bag, {50, 356}, std::nullopt},
      {bag, {86, 320}, std::nullopt}};
  for (const auto& [grid, point, slot] : cases) {
    EXPECT_EQ(grid.getIndex(point), slot) << point.x << ',' << point.y;
  }
}

TEST(LayoutTest, ComputedCentres) {
  const std::tuple<Layout, int, Point> cases[] = {{BagLayout(), 16, {320, 50}},
                                                  {EquipLayout(), 6, {380, 330}},
                                                  {GemEquipLayout(), 7, {250, 40}},
                                                  {GemLayout({312, 222}), 4, {282, 30}},
                                                  {SevenLayout(), 7, {492, 102}},
                                                  {SkillLayout(), 12, {455, 60}},
                                                  {SkillLayout(), 14, {270, 450}},
                                                  {WainTempLayout(), 8, {137, 0}},
                                                  {TileLayout(5, {130, 60}), 3, {30, -30}}};
  // Slots count from 1, centres from 0. In the tile case two cells fit into 130, so slot 3 opens a
  // second row, below the given height, at y -30.
  for (const auto& [layout, slot, centre] : cases)
    EXPECT_EQ(layout({60, 60}).centres.at(slot - 1), centre);
  EXPECT_TRUE(TileLayout(4, {50, 50})({60, 60}).centres.empty());
}

}  // namespace
}  // namespace zumel
