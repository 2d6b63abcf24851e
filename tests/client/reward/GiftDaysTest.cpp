#include <gtest/gtest.h>

#include "client/reward/GiftDays.h"
#include "rules/PlayerRecord.h"

namespace zumel {
namespace {

// The cards and the claim buttons both read these, so one table covers both pages.
TEST(GiftDays, TodayIsClaimableUntilClaimedAndOnlyToday) {
  struct Case {
    int day, today;
    double claimed;
    ClaimState state;
  };
  const Case cases[] = {
      {2, 3, 0, ClaimState::Claimed}, {3, 3, 0, ClaimState::CanClaim},
      {3, 3, 1, ClaimState::Claimed}, {4, 3, 0, ClaimState::NotYet},
      {4, 3, 1, ClaimState::NotYet},  {7, 7, 1, ClaimState::Claimed},
      {1, 0, 0, ClaimState::NotYet},
  };
  for (const auto& [day, today, claimed, state] : cases) {
    const PlayerRecord login(Value::object({{"loginCount", today}, {"loginReward", claimed}}));
    const PlayerRecord seven(Value::object({{"sevenCount", today}, {"sevenReward", claimed}}));
    EXPECT_EQ(loginDayState(login, day), state) << day << " of " << today << ", " << claimed;
    EXPECT_EQ(sevenDayState(seven, day), state) << day << " of " << today << ", " << claimed;
    EXPECT_EQ(loginDayState(seven, day), loginDayState(PlayerRecord(), day)) << "its own fields";
  }
  // The login page always shows a day; the week's screen has chosen none until it is reset.
  const PlayerRecord third(Value::object({{"loginCount", 3}, {"sevenCount", 3}}));
  EXPECT_EQ(loginDayState(third, 0), ClaimState::Claimed);
  EXPECT_EQ(sevenDayState(third, 0), ClaimState::Unchosen);
}

}  // namespace
}  // namespace zumel
