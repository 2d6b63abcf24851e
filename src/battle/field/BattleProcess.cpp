/*
 * Passes a timer tick on to the field unless something holds it back.
 */
#include "battle/field/BattleProcess.h"

#include <utility>

#include "battle/field/BattleField.h"

namespace zumel::battle {

bool BattleProcess::step(const PadState& pad) {
  // Ticks before start() do not use up the idle first one, as the test stops at isStart_.
  if (!isStart_ || std::exchange(first_, false)) return false;
  if (field_.tick() > 0 && holds_ && holds_()) return false;
  field_.doProcess(pad);
  return true;
}

}  // namespace zumel::battle
