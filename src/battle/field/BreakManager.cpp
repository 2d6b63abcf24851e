#include "battle/field/Breaks.h"

#include "base/Log.h"
#include "battle/field/BattleField.h"
#include "battle/field/StateManager.h"

namespace zumel::battle {
namespace {

constexpr double MAX_LIMIT = 100;
constexpr double breakProgressValue = -1;

bool checkBreakLimit(const BattleObj& obj, int gauge) { return obj.getProp(gauge) >= MAX_LIMIT; }

void setOutofControl(BattleObj& obj, int dir) {
  StateManager& states = obj.states();
  obj.path = nullptr;
  states.outofcontrol.turnTo(-dir);
  states.setState(states.outofcontrol);
}

// A full gauge is emptied even if its buff is refused.
void checkGauge(BattleObj& obj, int gauge, Condition condition, std::string_view name, int dir) {
  if (!checkBreakLimit(obj, gauge)) return;
  if (obj.buffs.addBuff(condition)) {
    cclog(" SkillLogic.newCheckStateChange {}", name);
    setOutofControl(obj, dir);
  }
  obj.setProp(gauge, 0);
}

}  // namespace

void accumulateBreak(BattleObj& obj, const HitData& record) {
  const auto fill = [&](int gauge) {
    obj.setProp(gauge, std::min(obj.getProp(gauge) + record.getValue(gauge), MAX_LIMIT));
  };
  if (!obj.buffs.has(Condition::HitFly)) fill(prop::hurtBreak);
  fill(prop::hitFlyBreak);
  obj.lastBeHitTime = obj.field().tick();
}

void checkBreak(BattleObj& obj, const SpanRow& span) {
  const auto push = [&](double vx, double vy, double ax) {
    obj.setProp(prop::flyXSpeed, vx);
    obj.setProp(prop::flyYSpeed, vy);
    obj.setProp(prop::flyXA, ax);
  };
  if (checkBreakLimit(obj, prop::hurtBreak)) push(span.vx1, span.vy1, span.ax1);
  if (checkBreakLimit(obj, prop::hitFlyBreak)) {
    push(span.vx, span.vy, span.ax);
    obj.setProp(prop::flyYA, span.ay);
  }
}

void progressBreakValue(BattleObj& obj) {
  const int lastHit = obj.lastBeHitTime;
  if (lastHit == 0 || obj.field().tick() - lastHit <= BattleConfig::break_interval) return;
  for (const int gauge : {prop::hurtBreak, prop::hitFlyBreak}) {
    obj.setProp(gauge, std::max(obj.getProp(gauge) + breakProgressValue, 0.0));
  }
}

void newCheckStateChange(BattleObj& obj, int dir, BattleObj& caster) {
  using enum Condition;
  if (checkDeath(obj, caster, dir)) return;
  checkGauge(obj, prop::hurtBreak, Hurt, "HURT", dir);
  if (obj.buffs.has(Stone) || obj.buffs.has(Dizzy) || obj.buffs.has(Sleep)) {
    setOutofControl(obj, dir);
  }
  checkGauge(obj, prop::hitFlyBreak, HitFly, "HITFLY", dir);
}

bool checkDeath(BattleObj& obj, BattleObj& caster, int dir) {
  if (obj.getProp(prop::hp) > 0 || !obj.buffs.addBuff(Condition::Dead)) return false;
  BattleField& field = obj.field();
  const int killer = caster.getOwner().index;
  field.battleLog().logBattleObjBeKill(obj.index, field.tick(), killer);
  field.battleLog().logBattleObjKill(killer, field.tick(), obj.index);
  setOutofControl(obj, dir);
  field.checkBattleEnd();
  return true;
}

}  // namespace zumel::battle
