/*
 * Charges an object for skills, jumps and guards. A skill's cost is applied first and taken back
 * if the object cannot bear it, whereas jumps and guards compare energy before paying.
 */
#include "battle/field/CostScript.h"

#include "base/Log.h"
#include "battle/field/BattleObj.h"

namespace zumel::battle {
namespace {

// The client has no battle bag to take an item from.
bool needsItem(const BattleObj& obj, const SkillRow& skill) {
  if (obj.group() != Group::Char) return false;
  return skill.costsItem || skill.id == obj.data().itemUse;
}

// Adds var2 to property var1; or, with var3, var5 times property var4.
bool costScript(BattleObj& obj, const SkillRow& skill, const ScriptRow& row) {
  const int id = row.var(1).integer;
  // Costs are negative amounts: a var4 property of 200 with a var5 of -0.1 takes 20.
  const double amount =
      row.var(3).isSet ? obj.getProp(row.var(4).integer) * row.var(5).number : row.var(2).number;
  // The inner value is saved because that is what must be put back if the charge brings the
  // property below zero.
  const double before = obj.property.innerProp(id);
  obj.property.updateProp(id, amount);
  if (obj.getProp(id) >= 0 && !needsItem(obj, skill)) return true;
  obj.setProp(id, before);
  return false;
}

bool payEnergy(BattleObj& obj, double cost) {
  // A cost equal to the energy left is still paid, down to 0.
  if (obj.getProp(prop::ep) < cost) return false;
  obj.property.updateProp(prop::ep, -cost);
  return true;
}

}  // namespace

bool CostScript::execScript(BattleObj& obj, const SkillRow& skill, const ScriptRow* row) {
  if (!row) return true;
  if (row->func == "costScript") return costScript(obj, skill, *row);
  logMissing("cost script", row->func);
  return true;
}

bool CostScript::jumpCost(BattleObj& obj) { return payEnergy(obj, obj.data().jumpCost); }

bool CostScript::defendCost(BattleObj& obj) { return payEnergy(obj, obj.data().defCost); }

}  // namespace zumel::battle
