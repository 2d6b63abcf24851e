/*
 * Raises, reads and lowers two gauges on an object, capped at 100, and writes launch speeds when
 * one is full. Reading a full gauge does not empty it; resetOneBreakValue or the frame-by-frame
 * decay does.
 */
#include "battle/field/BreakManager.h"

#include "battle/field/BattleField.h"

namespace zumel::battle {
namespace {

constexpr double breakProgressValue = -1;

}  // namespace

bool BreakManager::checkBreakLimit(const BattleObj& obj, int gauge) {
  return obj.getProp(gauge) >= MAX_LIMIT;
}

void BreakManager::resetOneBreakValue(BattleObj& obj, int gauge) { obj.setProp(gauge, 0); }

void BreakManager::accumulateBreak(BattleObj& obj, const HitData& record) {
  const auto fill = [&](int gauge) {
    obj.setProp(gauge, std::min(obj.getProp(gauge) + record.getValue(gauge), MAX_LIMIT));
  };
  // While HitFly is on, a hit adds to the launch gauge alone.
  if (!obj.buffs.has(Condition::HitFly)) fill(prop::hurtBreak);
  fill(prop::hitFlyBreak);
  obj.hitManager.beHit(obj.field().tick());
}

void BreakManager::checkBreak(BattleObj& obj, const SpanRow& span) {
  const auto push = [&](double vx, double vy, double ax) {
    obj.setProp(prop::flyXSpeed, vx);
    obj.setProp(prop::flyYSpeed, vy);
    obj.setProp(prop::flyXA, ax);
  };
  if (checkBreakLimit(obj, prop::hurtBreak)) push(span.vx1, span.vy1, span.ax1);
  if (checkBreakLimit(obj, prop::hitFlyBreak)) {
    // Runs second, so with both gauges full these speeds overwrite the stagger's. A stagger leaves
    // flyYA as it was.
    push(span.vx, span.vy, span.ax);
    obj.setProp(prop::flyYA, span.ay);
  }
}

void BreakManager::progressBreakValue(BattleObj& obj) {
  if (!obj.hitManager.checkBreak(obj.field().tick())) return;
  for (const int gauge : {prop::hurtBreak, prop::hitFlyBreak}) {
    obj.setProp(gauge, std::max(obj.getProp(gauge) + breakProgressValue, 0.0));
  }
}

}  // namespace zumel::battle
