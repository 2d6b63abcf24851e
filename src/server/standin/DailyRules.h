// The day and what comes with it: the rollover at the first request or login of a new day, the
// activeness tasks with their boxes, and the login and seven-day rewards.
//
// Which deed counts for which task of "Alive":
//   1  a dungeon battle won         3  a quick clear             5  a claim of free diamonds
//   2  a daily quest completed      4  a purchase in any shop    6  a challenge on the ladder
// A box of the row "alive" of "DailyScore" pays its columns reward<box>_1 and _2. The login day
// runs from 1 to 5 and starts again; the seven-day count runs from 1 to 7 and then stays at 8, with
// its gift marked as claimed. Neither moves on the day the character was created.
#pragma once

#include "server/world/Rules.h"

namespace zumel::server {

class DailyRules : public Rules {
 public:
  static constexpr int loginDays = 5;
  static constexpr int sevenDays = 7;

  explicit DailyRules(World& world);

  // Does nothing more on a day that has been refreshed already.
  void dailyRefresh(Player& player) const;
  // One more of the task's deeds, if the task is not done yet.
  void count(Player& player, const Id& task) const;

 private:
  void aliveBox(Player& player, int box) const;
  void getLoginReward(Player& player, int day) const;
  void getSevenReward(Player& player, int day) const;
};

}  // namespace zumel::server
