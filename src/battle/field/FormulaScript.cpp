/*
 * Works out whether a hit lands, whether it is critical and how much it hurts. The physical and
 * magical versions differ only in the properties they hand to getHpDamage, while elements have a
 * simpler formula of their own. Both kinds of damage end with a factor for a launched or staggered
 * target.
 */
#include "battle/field/FormulaScript.h"

#include "battle/field/BattleField.h"

namespace zumel::battle {
namespace {

// The resistance that halves an element's damage.
constexpr double halvingResistance = 4000;

// Keeps negative defence, resistance or hit sums from upsetting the divisions below.
double atLeastZero(double value) { return std::max(value, 0.0); }

double readWithBonus(BattleProperty& property, int id, int bonusId, double bonus) {
  // The bonus is lent to the target for one read, so that getProp combines it in its usual way,
  // and the saved inner value goes back before returning.
  const double saved = property.innerProp(bonusId);
  property.updateProp(bonusId, bonus);
  const double value = property.getProp(id);
  property.setProp(bonusId, saved);
  return value;
}

// A target that is launched or staggered takes more, or less.
double stateFactor(BattleObj& target, const ScriptRow& row) {
  using namespace prop;
  // Tested first, so a target with both conditions counts as launched.
  if (target.buffs.has(Condition::HitFly)) {
    return readWithBonus(target.property, beFlyHurt, beFlyHurtBonus, row.var(9).number);
  }
  if (target.buffs.has(Condition::Hurt)) {
    return readWithBonus(target.property, beBeatHurt, beBeatHurtBonus, row.var(8).number);
  }
  return 1;
}

}  // namespace

bool FormulaScript::isHit(BattleObj& attacker, const BattleObj& target) {
  const double hit = attacker.getProp(prop::hit);
  const double sum = atLeastZero(hit + target.getProp(prop::dodge));
  // A hit of 100 against a dodge of 300 gives 0.4 + 120 / 401, about 70 percent. The 1 keeps the
  // divisor above zero.
  return attacker.field().random().roll((0.4 + 1.2 * hit / (1 + sum)) * 100);
}

bool FormulaScript::isCrit(BattleObj& attacker, const BattleObj& target) {
  const double hundredthsOfPercent = attacker.getProp(prop::crit) - target.getProp(prop::critRed);
  // A crit of 2500 less a reduction of 500 rolls at 20 percent.
  return attacker.field().random().roll(hundredthsOfPercent / 100);
}

double FormulaScript::getHpPhyDamage(const BattleObj& attacker, BattleObj& target,
                                     const SkillRow& skill, const ScriptRow& row) {
  return getHpDamage(attacker, target, skill, row, prop::att, prop::def);
}

double FormulaScript::getHpMagDamage(const BattleObj& attacker, BattleObj& target,
                                     const SkillRow& skill, const ScriptRow& row) {
  return getHpDamage(attacker, target, skill, row, prop::mag, prop::mad);
}

double FormulaScript::getHpDamage(const BattleObj& attacker, BattleObj& target,
                                  const SkillRow& skill, const ScriptRow& row, int attackId,
                                  int defenceId) {
  const auto var = [&](int number) { return row.var(number).number; };
  const double attack = attacker.getProp(attackId);
  const double defence = atLeastZero(target.getProp(defenceId));
  // The floor of 1 keeps a weak attack from giving zero or negative damage here.
  const double base = std::max((attack + var(1)) * (var(2) + skill.growth), 1.0);
  const double damage =
      base * (0.2 + 1.2 * base / (base + var(5) * defence)) * stateFactor(target, row);
  return damage * var(3) + var(4);
}

double FormulaScript::getHpElementDamage(const BattleObj& attacker, BattleObj& target,
                                         const ScriptRow& row, int attackId, int resistanceId) {
  const double resistance = atLeastZero(target.getProp(resistanceId));
  // A resistance of 0 lets everything through, 4000 half and 12000 a quarter.
  const double share = 1 - resistance / (resistance + halvingResistance);
  return atLeastZero(attacker.getProp(attackId) * share * stateFactor(target, row));
}

}  // namespace zumel::battle
