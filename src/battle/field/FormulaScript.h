// The numbers of a hit. Each roll draws one of the battle's random numbers; damage draws none, is
// positive and is never rounded. The script row holds the parameters.
#pragma once

namespace zumel::battle {

class BattleObj;
struct ScriptRow;
struct SkillRow;

namespace FormulaScript {

bool isHit(BattleObj& attacker, const BattleObj& target);
bool isCrit(BattleObj& attacker, const BattleObj& target);

// Physical or magical, by the attack and defence that are named. The target is left as it was.
double getHpDamage(const BattleObj& attacker, BattleObj& target, const SkillRow& skill,
                   const ScriptRow& row, int attackId, int defenceId);
double getHpPhyDamage(const BattleObj& attacker, BattleObj& target, const SkillRow& skill,
                      const ScriptRow& row);
double getHpMagDamage(const BattleObj& attacker, BattleObj& target, const SkillRow& skill,
                      const ScriptRow& row);
double getHpElementDamage(const BattleObj& attacker, BattleObj& target, const ScriptRow& row,
                          int attackId, int resistanceId);

}  // namespace FormulaScript
}  // namespace zumel::battle
