/*
 * Checks how a dungeon's bounds turn fight time and remaining health into ratings from 1 to 3.
 */
#include "client/fight/Ratings.h"

#include "data/Row.h"

namespace zumel {
namespace {

TEST(Ratings, ABoundThatIsJustMetGivesTheBetterRating) {
  const Row dungeon({{"time1", "60"}, {"time2", "90"}, {"hp1", "0.5"}, {"hp2", "0.3"}});
  const struct {
    double seconds, hpShare;
    int time, hp, total;
  } cases[] = {{45.2, 0.4, 3, 2, 2},
               {60, 0.5, 3, 3, 3},
               {60.1, 0.3, 2, 2, 2},
               {90, 0.29, 2, 1, 1},
               {90.1, 1, 1, 3, 2}};
  // The totals match the mean rounded down: 3 and 2 give 2, and 1 and 3 give 2.
  for (const auto& [seconds, hpShare, time, hp, total] : cases) {
    const Ratings ratings = rate(&dungeon, seconds, hpShare);
    EXPECT_EQ(std::tuple(ratings.time, ratings.hp, ratings.total()), std::tuple(time, hp, total));
  }
  // Without a dungeon row even a fast, unhurt win totals 1.
  EXPECT_EQ(rate(nullptr, 1, 1).total(), 1);
}

}  // namespace
}  // namespace zumel
