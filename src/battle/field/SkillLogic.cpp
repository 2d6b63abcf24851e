#include "battle/field/SkillLogic.h"

#include "battle/field/BattleField.h"
#include "battle/field/CostScript.h"

namespace zumel::battle {

bool SkillLogic::checkAction(BattleObj& obj, Command& command) {
  using enum SkillRow::Air;
  const SkillRow* skill = command.skill;
  if (!skill || !obj.cooldowns.canExecSkill(*skill, obj.field().tick())) return false;

  // A monster on its wings does not count as being in the air.
  const bool inAir = obj.state() == StateType::Air;
  if (skill->air == (inAir ? GroundOnly : AirOnly)) return false;
  if (inAir && skill->air == Both) command.skill = skill->airskill;
  return command.skill && CostScript::execScript(obj, *command.skill, skill->costFunction);
}

bool SkillLogic::checkStateAction(const BattleObj& obj) {
  using enum Condition;
  return !obj.buffs.has(Dead) && !obj.buffs.has(Hurt) && !obj.buffs.has(HitFly);
}

}  // namespace zumel::battle
