/*
 * Checks where ScoreBar places its boxes for a row of thresholds, and that a missing or zero last
 * score is logged while the boxes are spread evenly.
 */
#include "client/core/ScoreBar.h"

#include <gmock/gmock.h>

#include "support/Fixtures.h"

namespace zumel {
namespace {

using testing::DoubleEq;

TEST(ScoreBarTest, BoxesStandByTheirThresholdsAndEvenlyWhereThereIsNothingToMeasure) {
  struct Case {
    Row::Columns row;
    std::vector<double> places;
    bool reported;
  };
  // The places run from -305 to 305, a length of 610. Score 30 of 120 gives -305 + 610 / 4 =
  // -152.5; without scores, box 1 of 4 lands there too.
  const Case cases[] = {
      {{{"id", "alive"}, {"num", "3"}, {"score1", "30"}, {"score2", "60"}, {"score3", "120"}},
       {-152.5, 0, 305},
       false},
      {{{"id", "alive"}, {"num", "2"}, {"score1", "0"}, {"score2", "0"}}, {0, 305}, true},
      {{{"id", "alive"}, {"num", "4"}, {"score1", "5"}}, {-152.5, 0, 152.5, 305}, true},
      {{{"id", "alive"}, {"num", "0"}}, {}, false},
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps one row's report out of the next.
    test::LogCapture log;
    const std::vector<double> places = ScoreBar::boxPlaces(Row(c.row));
    ASSERT_EQ(places.size(), c.places.size());
    for (size_t box = 0; box < places.size(); ++box) {
      EXPECT_THAT(places[box], DoubleEq(c.places[box])) << "box " << box + 1;
    }
    EXPECT_EQ(log.contains("score of the last box: alive"), c.reported);
  }
}

}  // namespace
}  // namespace zumel
