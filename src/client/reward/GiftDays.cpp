/*
 * Turns a day and the record's count and reward flag into a claim state, by one rule for both
 * kinds of gift.
 */
#include "client/reward/GiftDays.h"

#include "client/reward/EventNames.h"
#include "rules/PlayerRecord.h"

namespace zumel {
namespace {

// With today 3, day 4 is NotYet, day 2 is Claimed whatever the flag says, and day 3 is CanClaim
// until the flag is set.
ClaimState dayState(int day, int today, bool todayClaimed) {
  if (day > today) return ClaimState::NotYet;
  return day == today && !todayClaimed ? ClaimState::CanClaim : ClaimState::Claimed;
}

}  // namespace

ClaimState loginDayState(const PlayerRecord& player, int day) {
  return dayState(day, player.integer(EventConfig::loginCount),
                  player.number(EventConfig::loginReward) != 0);
}

ClaimState sevenDayState(const PlayerRecord& player, int day) {
  // Without this line day 0 would pass for an earlier day and read Claimed.
  if (day < 1) return ClaimState::Unchosen;
  return dayState(day, player.integer(EventConfig::sevenCount),
                  player.number(EventConfig::sevenReward) != 0);
}

}  // namespace zumel
