#include "data/LevelCost.h"

#include <gmock/gmock.h>

#include <limits>

#include "support/Fixtures.h"

namespace zumel {
namespace {

TEST(LevelCostTest, TheTopLevelAndAnEmptyPriceCostNothingThatCanBePaid) {
  const test::TestTables tables{{{"Holywar", "id,cost1,cost2\n1,100,\n2,200,300"}}};
  const std::tuple<int, const char*, std::optional<double>> cases[] = {
      {0, "cost1", 100},           // the first level
      {1, "cost2", 300},           // a later one
      {0, "cost2", std::nullopt},  // a column left empty is no price of 0
      {0, "cost9", std::nullopt},  // nor is a column that the table lacks
      {2, "cost1", std::nullopt},  // past the top
      {std::numeric_limits<int>::max(), "cost1", std::nullopt},  // past any number
  };
  for (const auto& [level, column, cost] : cases) {
    EXPECT_EQ(nextLevelCost(tables, "Holywar", level, column), cost) << level << ' ' << column;
  }
}

}  // namespace
}  // namespace zumel
