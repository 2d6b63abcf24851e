/*
 * Marks an object without hit points as dead, logs the kill for both sides, hands the body to
 * SkillLogic and ends the battle if that decides it.
 */
#include "battle/field/BattleLogicUtil.h"

#include "battle/field/BattleField.h"
#include "battle/field/SkillLogic.h"

namespace zumel::battle {

bool BattleLogicUtil::checkDeath(BattleObj& obj, BattleObj& caster, int dir) {
  // If the Dead buff is not added, nothing is logged and the answer is false.
  if (obj.getProp(prop::hp) > 0 || !obj.buffs.addBuff(Condition::Dead)) return false;
  BattleField& field = obj.field();
  const int killer = caster.getOwner().index;
  field.battleLog().logBattleObjBeKill(obj.index, field.tick(), killer);
  field.battleLog().logBattleObjKill(killer, field.tick(), obj.index);
  SkillLogic::setOutofControl(obj, dir);
  if (const auto result = field.clientCheckBattleEnd(Side::A)) field.clientExitBattle(*result);
  return true;
}

}  // namespace zumel::battle
