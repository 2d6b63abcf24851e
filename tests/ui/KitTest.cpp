/*
 * Checks the small building blocks of the user interface: reward lists and strips, value rows, the
 * claim button, selection marks and tiling. Apart from the reading of reward lists, the tests put
 * real nodes on the stage of a test::Driver, change them through their setters, and look at the
 * texts, positions, states or taps that result. Each test builds its own driver, so nothing
 * carries over between them.
 */
#include <gmock/gmock.h>

#include "harness/Driver.h"
#include "ui/ClaimButton.h"
#include "ui/Rewards.h"
#include "ui/Selection.h"
#include "ui/UIUtil.h"
#include "ui/ValueRows.h"

namespace zumel {
namespace {

using testing::ElementsAre;

// Gives "item 7 2" or "gold 100", so that a whole list compares as plain texts. The cast drops any
// fraction of the amount.
std::string describe(const Reward& reward) {
  return (reward.isItem() ? "item " + reward.item : reward.currency) + ' ' +
         std::to_string(static_cast<int>(reward.amount));
}

TEST(RewardsTest, OneReaderTakesEveryFormThatTheServerWrites) {
  const Value list = Value::array({
      Value::object({{"key", "gold"}, {"value", 100}}),   // gains of a push
      Value::object({{"type", "exp"}, {"value", "40"}}),  // gains of a raid, amount as text
      Value::object({{"type", "item"}, {"id", 7}, {"num", 2}}),
      Value::object({{"id", "8"}, {"num", 1}}),       // a drop names only its item
      Value::object({{"type", "item"}, {"num", 3}}),  // an item without an id is no reward
      Value::object({{"value", 5}}),                  // nor is an amount of nothing
  });
  std::vector<std::string> read;
  for (const Reward& reward : readRewards(list)) read.push_back(describe(reward));
  // Four of the six entries remain, in their order; the two without an id or a currency are
  // skipped, not read as empty rewards.
  EXPECT_THAT(read, ElementsAre("gold 100", "exp 40", "item 7 2", "item 8 1"));
  // The third reward had the number 7 as its id, and gives it back as text.
  EXPECT_EQ(readRewards(list)[2].asItem(), Value::object({{"id", "7"}, {"num", 2}}));
  // A value that is no list gives no rewards, rather than an error.
  EXPECT_TRUE(readRewards(Value("nonsense")).empty());
}

TEST(RewardsTest, AStripShowsCurrenciesAndLeavesItemsToItsMaker) {
  test::Driver driver;
  std::vector<Id> made;
  auto& strip = driver.stage().add<RewardStrip>([&](Node& parent, const Reward& reward) {
    made.push_back(reward.item);
    return parent.make<SlotCell>();
  });
  strip.setRewards({{"gold", {}, 250000}, {"", "7", 1}});
  // 万 stands for ten thousand, so 250000 shows as 25万.
  EXPECT_TRUE(driver.shows("25万"));
  // The maker was called for the item alone, yet the size below counts the gold as well.
  EXPECT_THAT(made, ElementsAre("7"));
  EXPECT_EQ(strip.size(), 2);

  // A second call replaces the rewards instead of adding to them.
  strip.setRewards({{"money", {}, 30}});
  EXPECT_FALSE(driver.shows("25万"));
  EXPECT_EQ(strip.size(), 1);
}

// A slot that records its taps, as an item's slot opens its tooltip.
struct TappedSlot : SlotCell {
  TappedSlot(Engine& engine, std::vector<Id>& taps, Id item)
      : SlotCell(engine), taps(taps), item(std::move(item)) {}
  void onTap() override { taps.push_back(item); }
  // The test's own list, shared by all slots of a strip, so that it shows the order of taps across
  // them.
  std::vector<Id>& taps;
  Id item;
};

TEST(RewardsTest, AStripFillsItsRowsInOrderAndPassesATapToTheSlotUnderIt) {
  test::Driver driver;
  std::vector<Id> taps;
  auto& strip = driver.stage().add<RewardStrip>(
      [&](Node& parent, const Reward& reward) {
        return parent.make<TappedSlot>(taps, reward.item);
      },
      RewardStrip::Look{.slots = 4, .perRow = 2, .slotSize = 84});
  // Away from the origin, so that a tap needs the strip's position added to slotCentre(), which
  // counts from the strip's own corner.
  strip.at(100, 100);
  strip.setRewards({{"", "7", 1}, {"gold", {}, 5}, {"", "8", 2}, {"", "9", 1}, {"", "10", 1}});
  EXPECT_EQ(strip.size(), 4) << "the fifth has no slot";
  // y grows upwards. Two rows of 84 are 168 high, so the centre of the upper row is at 84 + 42 =
  // 126 and that of the lower one at 42.
  EXPECT_EQ(strip.slotCentre(0), Point(42, 126));
  // With two slots to a row, slot 2 is the first of the second row, hence the same x as slot 0.
  EXPECT_EQ(strip.slotCentre(2), Point(42, 42)) << "the second row";

  // Slot 2 holds the third reward, item 8.
  driver.tap(Point(100, 100) + strip.slotCentre(2));
  driver.tap(Point(100, 100) + strip.slotCentre(1));  // the gold: no tooltip
  // One reward leaves slots 1 to 3 empty, and a tap on slot 3 must not reach the item that was
  // there before.
  strip.setRewards({{"", "7", 1}});
  driver.tap(Point(100, 100) + strip.slotCentre(3));  // a slot left empty
  driver.tap(Point(100, 100) + strip.slotCentre(0));
  EXPECT_THAT(taps, ElementsAre("8", "7"));

  strip.setTouchEnabled(false);
  driver.tap(Point(100, 100) + strip.slotCentre(0));
  // Still the two taps from before: the strip passes nothing on while its touch is off.
  EXPECT_EQ(taps.size(), 2);
}

TEST(ValueRowsTest, RowsShowWhatTheyAreGiven) {
  test::Driver driver;
  auto& amount = driver.stage().add<CaptionValue>("金币: ").setValue(1200);
  auto& cost = driver.stage().add<HaveNeedLabel>();
  auto& next = driver.stage().add<CurrentNextRow>("攻击");
  auto& columns = driver.stage().add<ColumnRow>(std::vector<double>{0, 100, 200});

  cost.set(30, 50);
  EXPECT_FALSE(cost.enough());
  EXPECT_EQ(cost.color(), ColorConfig::red);
  // Having exactly what is needed is enough, so the colour turns at 50 of 50 and not above it.
  cost.set(50, 50);
  EXPECT_EQ(cost.color(), ColorConfig::green);
  next.set("100", "120");
  // Two texts for three columns: the last one stays empty, as the end of the test checks.
  columns.set({"1", "勇者"});

  for (const char* text : {"金币: ", "1200", "50/50", "攻击", "100", "120", "1", "勇者"}) {
    EXPECT_TRUE(driver.shows(text)) << text;
  }
  // The value must start to the right of its caption, not on top of it.
  EXPECT_GT(amount.value().position().x, amount.captionWidth());
  EXPECT_EQ(columns.column(2).text(), "");
}

TEST(ClaimButtonTest, OnlyAClaimableRewardTakesTapsUnlessTheServerDecides) {
  test::Driver driver;
  auto& button = driver.stage().add<ClaimButton>(ButtonLook::confirm());
  auto& lenient = driver.stage().add<ClaimButton>(ButtonLook::confirm(),
                                                  ClaimCaptions{"领取", "已领取", "未达成"},
                                                  ClaimButton::WhenIdle::StaysEnabled);
  // The state, the caption by default, and whether a button that does not stay enabled takes taps.
  // Only CanClaim does.
  const std::tuple<ClaimState, std::string, bool> cases[] = {
      {ClaimState::CanClaim, "领取奖励", true},
      {ClaimState::Claimed, "已领取", false},
      {ClaimState::Unchosen, "领取", false},
      {ClaimState::NotYet, "不可领取", false},
  };
  for (const auto& [state, caption, enabled] : cases) {
    button.setState(state);
    lenient.setState(state);
    EXPECT_EQ(button.label().text(), caption);
    EXPECT_EQ(button.enabled(), enabled);
    EXPECT_TRUE(lenient.enabled());
  }
  // The loop ended with NotYet, which shows the third of the captions given to this button.
  EXPECT_EQ(lenient.label().text(), "未达成");
}

// Rows are reused for other records: the mark goes with the key, not with the row.
TEST(SelectionTest, TheMarkFollowsTheKeyAcrossReusedRows) {
  test::Driver driver;
  Selection<Id> chosen;
  std::vector<Id> shown{"a", "b"};
  std::vector<SelectionMark*> marks;
  for (size_t row = 0; row < shown.size(); ++row) {
    marks.push_back(&driver.stage().add<SelectionMark>(skin("select"), Size{100, 100}));
    // `shown` is captured by reference, so a mark sees the new records when it refreshes; `row` is
    // copied, since each mark keeps its row.
    marks.back()->follow<Id>(chosen, [&shown, row] { return std::optional(shown[row]); });
  }
  const auto visible = [&] { return std::vector{marks[0]->visible(), marks[1]->visible()}; };
  EXPECT_THAT(visible(), ElementsAre(false, false));

  chosen.select("b");
  // A change of the selection reaches the marks without a refresh.
  EXPECT_THAT(visible(), ElementsAre(false, true));

  shown = {"b", "c"};  // the list scrolled by one
  // The selection has not changed here, only the records under the rows, so the marks must be told
  // to look again.
  for (SelectionMark* mark : marks) mark->refresh();
  // "b" is still chosen and now stands in the first row, so the mark has moved there.
  EXPECT_THAT(visible(), ElementsAre(true, false));

  chosen.clear();
  EXPECT_THAT(visible(), ElementsAre(false, false));
}

TEST(UIUtilTest, TilesFromTheStartAtEqualSteps) {
  test::Driver driver;
  std::vector<Node*> nodes;
  for (int i = 0; i < 3; ++i) nodes.push_back(&driver.stage().add<Node>());
  // A single node goes to the start itself, without a step.
  UIUtil::tileSprite({nodes.front()}, {10, 20}, {5, -4});
  EXPECT_EQ(nodes.front()->position(), (Point{10, 20}));
  UIUtil::tileSprite(nodes, {10, 20}, {5, -4});
  // The third node is two steps from the start: 10 + 2 * 5 = 20 and 20 - 2 * 4 = 12.
  EXPECT_EQ(nodes.back()->position(), (Point{20, 12}));
}

}  // namespace
}  // namespace zumel
