/*
 * Decides whether a commanded skill may start, and turns the gauges and buffs that a hit has left
 * behind into a loss of control. checkAction goes through its other refusals before it asks for
 * the cost, since a yes there has already been paid. newCheckStateChange tests death first, then
 * stagger, stun and launch, and setOutofControl makes the switch.
 */
#include "battle/field/SkillLogic.h"

#include "base/Log.h"
#include "battle/field/BattleField.h"
#include "battle/field/BattleLogicUtil.h"
#include "battle/field/BreakManager.h"
#include "battle/field/CostScript.h"
#include "battle/field/StateManager.h"

namespace zumel::battle {
namespace {

// A full gauge is emptied even if its buff is refused.
void checkGauge(BattleObj& obj, int gauge, Condition condition, std::string_view name, int dir) {
  if (!BreakManager::checkBreakLimit(obj, gauge)) return;
  if (obj.buffs.addBuff(condition)) {
    cclog(" SkillLogic.newCheckStateChange {}", name);
    SkillLogic::setOutofControl(obj, dir);
  }
  BreakManager::resetOneBreakValue(obj, gauge);
}

}  // namespace

bool SkillLogic::checkAction(BattleObj& obj, Command& command) {
  using enum SkillRow::Air;
  const SkillRow* skill = command.skill;
  if (!skill || !obj.cooldowns.canExecSkill(*skill, obj.field().tick())) return false;

  // A monster on its wings does not count as being in the air.
  const bool inAir = obj.state() == BattleStateConfig::AIR;
  if (skill->air == (inAir ? GroundOnly : AirOnly)) return false;
  // The cooldown was asked of the commanded row, and costFunction is still read from it, but
  // CostScript is given the air variant as the skill. A null variant refuses the skill.
  if (inAir && skill->air == Both) command.skill = skill->airskill;
  return command.skill && CostScript::execScript(obj, *command.skill, skill->costFunction);
}

bool SkillLogic::checkStateAction(const BattleObj& obj) {
  using enum Condition;
  return !obj.buffs.has(Dead) && !obj.buffs.has(Hurt) && !obj.buffs.has(HitFly);
}

void SkillLogic::newCheckStateChange(BattleObj& obj, int dir, BattleObj& caster) {
  using enum Condition;
  if (BattleLogicUtil::checkDeath(obj, caster, dir)) return;
  checkGauge(obj, prop::hurtBreak, Hurt, "HURT", dir);
  if (obj.buffs.has(Stone) || obj.buffs.has(Dizzy) || obj.buffs.has(Sleep)) {
    setOutofControl(obj, dir);
  }
  checkGauge(obj, prop::hitFlyBreak, HitFly, "HITFLY", dir);
}

void SkillLogic::setOutofControl(BattleObj& obj, int dir) {
  StateManager& states = obj.states();
  obj.path = nullptr;
  // Turned before the switch, so that the state's init finds the new facing: a blow with dir 1
  // leaves the object facing -1.
  states.outofcontrol.turnTo(-dir);
  states.setState(states.outofcontrol);
}

}  // namespace zumel::battle
