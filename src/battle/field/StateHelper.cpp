/*
 * Judges from the ticks of the last fall and the last rise whether an object can be hit, against
 * intervals that readIntervals has turned into milliseconds.
 */
#include "battle/field/StateHelper.h"

#include "battle/field/BattleField.h"

namespace zumel::battle {

void StateHelper::readIntervals() {
  downInterval_ = obj_.getProp(prop::downTime) * BattleConfig::STEP;
  immuneAttackInterval_ = obj_.getProp(prop::guardTime) * BattleConfig::STEP;
}

void StateHelper::updateDownTime() { downTime_ = obj_.field().tick(); }

void StateHelper::updateStandTime() { standTime_ = obj_.field().tick(); }

bool StateHelper::attackable() const {
  const int tick = obj_.field().tick();
  if (obj_.isDead()) return false;
  // The bound itself still allows a hit: with an interval of 600, a fallen object can be struck
  // 600 after going down but not at 601.
  if (obj_.buffs.has(Condition::Down) && tick - downTime_ > downInterval_) return false;
  return tick - standTime_ > immuneAttackInterval_;
}

bool StateHelper::justStand() const {
  return standTime_ > 0 && obj_.field().tick() == standTime_ + 2 * BattleConfig::STEP;
}

}  // namespace zumel::battle
