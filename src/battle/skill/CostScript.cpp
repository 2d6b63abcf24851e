#include "battle/skill/CostScript.h"

#include "base/Log.h"
#include "battle/object/BattleObj.h"
#include "data/Row.h"

namespace zumel::battle {
namespace {

// The client has no battle bag to take an item from.
bool needsItem(const BattleObj& obj, const SkillRow& skill) {
  if (obj.group() != Group::Char) return false;
  return skill.costsItem || skill.id == obj.data().row->text("itemUse");
}

// Adds var2 to property var1; or, with var3, var5 times property var4.
bool costScript(BattleObj& obj, const SkillRow& skill, const ScriptRow& row) {
  const int id = row.var(1).integer;
  const double amount =
      row.var(3).isSet ? obj.getProp(row.var(4).integer) * row.var(5).number : row.var(2).number;
  const double before = obj.property.innerProp(id);
  obj.property.updateProp(id, amount);
  if (obj.getProp(id) >= 0 && !needsItem(obj, skill)) return true;
  obj.setProp(id, before);
  return false;
}

// Only characters have a class that names a price.
bool payEnergy(BattleObj& obj, std::string_view column) {
  const double cost = obj.group() == Group::Char ? obj.data().row->number(column) : 0;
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

bool CostScript::jumpCost(BattleObj& obj) { return payEnergy(obj, "jumpCost"); }

bool CostScript::defendCost(BattleObj& obj) { return payEnergy(obj, "defCost"); }

}  // namespace zumel::battle
