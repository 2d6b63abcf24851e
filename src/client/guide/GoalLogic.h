// Makes the goal button shine from when a record of the stage is found claimable until the last
// such record has been claimed.
#pragma once

#include <set>

#include "client/core/Module.h"
#include "rules/RecordLogic.h"

namespace zumel {

class GoalLogic : public Module {
 public:
  explicit GoalLogic(Core& core);

  // Starts over with the player's stage.
  void onGoalChange();

 private:
  void check(const GoalRecord& goal);
  void onClaim(int slot);
  void showGoalMark() const;

  const RecordLogic records_{templates(), core().scripts, player()};
  std::map<int, Subscription> watched_;  // By slot.
  std::set<int> claimable_;
};

}  // namespace zumel
