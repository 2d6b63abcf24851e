/*
 * Checks the rules of timed activities and their rewards against small tables and fixed moments.
 * Most of the numbers sit right beside a limit, such as level 29 against 30, so that a shifted
 * comparison or a changed rounding shows.
 */
#include <gmock/gmock.h>

#include "base/Value.h"
#include "rules/Activities.h"
#include "rules/ActivityTimes.h"
#include "support/Fixtures.h"

namespace zumel {
namespace {

// Takes weekdays as the design data counts them, 1 for Sunday, while tm_wday starts at 0: at(2,
// 20, 30) is Monday, 20:30.
std::tm at(int weekday, int hour, int minute) {
  std::tm moment{};
  moment.tm_wday = weekday - 1;
  moment.tm_hour = hour;
  moment.tm_min = minute;
  return moment;
}

TimeObject point(const Value& fields) { return TimeObject::from(fields); }

TEST(BountyTargets, AreFoundByTheirElAndNotByTheRowId) {
  // The 7 is the el of one row and the id of the other, so a lookup by id would give the slime.
  const test::TestTables tables{{{"Bh", "id,el,res,color\n1,7,wolf,2\n7,30,slime,1"}}};
  const BountyTargets targets(tables);
  ASSERT_TRUE(targets.find("7"));
  EXPECT_EQ(targets.find("7")->text("res"), "wolf");
  EXPECT_EQ(targets.find("30")->text("res"), "slime");
  EXPECT_FALSE(targets.find("1"));
  EXPECT_EQ(targets.all().size(), 2);
}

TEST(ActivityWindow, TestsTheWeekdayAndTheTimeOfDayApart) {
  // Monday to Friday, 20:30 to 22:00, both ends included. Tuesday noon lies between the two
  // moments but is closed, because its time of day is tested by itself.
  const ActivityWindow evenings{point(Value::object({{"wday", 2}, {"hour", 20}, {"min", 30}})),
                                point(Value::object({{"wday", 6}, {"hour", 22}, {"min", 0}}))};
  const ActivityWindow fromNoon{point(Value::object({{"hour", 12}})), std::nullopt};
  const ActivityWindow tillNoon{std::nullopt, point(Value::object({{"hour", 12}, {"min", 0}}))};
  // The start is later than the end, so no time of day meets both: 23:00 and 1:00 are closed
  // alike.
  const ActivityWindow overMidnight{point(Value::object({{"hour", 22}})),
                                    point(Value::object({{"hour", 2}}))};
  // Without an hour the minute does not count, so 0:05 is open.
  const ActivityWindow minuteOnly{point(Value::object({{"min", 30}})), std::nullopt};
  const struct {
    // The last case binds a temporary here; brace initialisation keeps it alive as long as the
    // array.
    const ActivityWindow& window;
    std::tm now;
    bool open;
  } cases[] = {
      {evenings, at(2, 20, 30), true},       {evenings, at(6, 22, 0), true},
      {evenings, at(4, 20, 29), false},      {evenings, at(4, 22, 1), false},
      {evenings, at(3, 12, 0), false},       {evenings, at(7, 21, 0), false},
      {evenings, at(1, 21, 0), false},       {fromNoon, at(1, 12, 0), true},
      {fromNoon, at(1, 23, 59), true},       {fromNoon, at(1, 11, 59), false},
      {tillNoon, at(5, 0, 0), true},         {tillNoon, at(5, 12, 0), true},
      {tillNoon, at(5, 12, 1), false},       {overMidnight, at(3, 23, 0), false},
      {overMidnight, at(3, 1, 0), false},    {minuteOnly, at(3, 0, 5), true},
      {ActivityWindow{}, at(1, 3, 3), true},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(each.window.isOpen(each.now), each.open)
        << each.now.tm_wday + 1 << " " << each.now.tm_hour << ":" << each.now.tm_min;
  }
}

TEST(BountyLogic, PaysByTheLevelInTensAndTheColour) {
  const struct {
    int level;
    const char* color;
    // Level 35 counts as three tens: 60000 at colour 1 is 20000 for each, and colour 5 pays 2.4
    // times that. Level 9 has no full ten, and colour 7 pays nothing at any rate here.
    double gold, petMoney;
  } cases[] = {{9, "5", 0, 0},
               {35, "1", 60000, 30},
               {35, "5", 144000, 72},
               {50, "2", 120000, 60},
               {50, "7", 0, 0}};
  for (const auto& each : cases) {
    EXPECT_EQ(BountyLogic::getGold(each.level, each.color), each.gold) << each.level << each.color;
    EXPECT_EQ(BountyLogic::getPetMoney(each.level, each.color), each.petMoney);
  }
}

TEST(QuizLogic, CoinsGrowWithLevelRightAnswersAndSpeed) {
  EXPECT_EQ(QuizLogic::seconds(0), 40) << "a run without answers counts as slow";
  EXPECT_EQ(QuizLogic::seconds(12500), 12.5);
  // A slow right answer pays 2500 for each full ten levels, so 7500 at level 35; 180000 is 8 ×
  // 7500 × 3.
  EXPECT_EQ(QuizLogic::coins(35, 8, 12.5), 180000);
  EXPECT_EQ(QuizLogic::coins(30, 1, 40), 7500);
  EXPECT_EQ(QuizLogic::coins(29, 1, 40), 5000);
  EXPECT_EQ(QuizLogic::coins(29, 1, 20), 6000) << "20 s is no longer fast";
  // Speed alone earns nothing.
  EXPECT_EQ(QuizLogic::coins(29, 0, 5), 0);
}

TEST(AppleLogic, GoldGrowsPastLevelThirty) {
  // Up to level 30 the sum is flat, and 31 is the first to add 10000.
  EXPECT_EQ(AppleLogic::getGold(30), 50000);
  EXPECT_EQ(AppleLogic::getGold(31), 60000);
  EXPECT_EQ(AppleLogic::getGold(1), 50000);
}

}  // namespace
}  // namespace zumel
