// A new account's first hour, played by touch: every feature has opened and been used within it.
#include <gmock/gmock.h>

#include <cstdio>

#include "players/FirstHour.h"

namespace zumel {
namespace {

struct FirstHourTest : testing::TestWithParam<int> {};

TEST_P(FirstHourTest, ANewcomerMeetsEveryFeatureWithinTheHour) {
  test::FirstHour hour(GetParam());
  hour.begin();
  ASSERT_NO_FATAL_FAILURE(hour.play());
  EXPECT_LT(hour.minutes(), 60);
  std::fputs(hour.report().c_str(), stderr);
}

INSTANTIATE_TEST_SUITE_P(Jobs, FirstHourTest, testing::Values(1, 3));

}  // namespace
}  // namespace zumel
