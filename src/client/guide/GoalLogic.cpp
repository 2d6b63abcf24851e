/*
 * onGoalChange() subscribes to the event of each unclaimed record, check() collects the slots
 * found claimable, and onClaim() drops them again. The button shines while that set is not empty.
 */
#include "client/guide/GoalLogic.h"

#include "client/guide/EventNames.h"
#include "client/guide/MarkLogic.h"

namespace zumel {

GoalLogic::GoalLogic(Core& core) : Module(core) {
  watch(EventConfig::goalLevel, [this] { onGoalChange(); });
  watch(EventConfig::b_goal, [this](const Event& change) {
    if (!change.slot.empty() && !change.value.isNull()) onClaim(Value(change.slot).integer());
  });
}

void GoalLogic::onGoalChange() {
  watched_.clear();
  claimable_.clear();
  for (const GoalRecord& goal : records_.getRecords()) {
    if (goal.claimed) continue;
    watched_[goal.slot] =
        core().events.add(goal.record->text("event"), [this, goal] { check(goal); });
    // A record may be fulfilled already, with no further event to come.
    check(goal);
  }
  // check() updates the button only on success, so this call puts out the shine left from the last
  // stage.
  showGoalMark();
}

void GoalLogic::check(const GoalRecord& goal) {
  if (!records_.isSubmitable(*goal.record)) return;
  claimable_.insert(goal.slot);
  showGoalMark();
}

void GoalLogic::onClaim(int slot) {
  watched_.erase(slot);
  claimable_.erase(slot);
  showGoalMark();
}

void GoalLogic::showGoalMark() const { beckon(core(), "MainUI.goalBtn", !claimable_.empty()); }

}  // namespace zumel
