// What the scripts of skills, hits and buffs have in common.
#pragma once

#include "battle/field/BattleField.h"
#include "battle/property/BattleDataUtil.h"

namespace zumel::battle {

// The two halves of a row's run with its `pre` buff on the object. The buff goes afterwards, unless
// the row keeps it, even if it was there before.
inline void preScriptBuff(BattleObj& obj, const ScriptRow& row) {
  if (row.pre) obj.buffs.addBuff(row.pre);
}
inline void afterScriptBuff(BattleObj& obj, const ScriptRow& row) {
  if (row.pre && !row.unRemove) obj.buffs.removeBuff(row.pre);
}

void withPreBuff(BattleObj& obj, const ScriptRow& row, const auto& run) {
  preScriptBuff(obj, row);
  run();
  afterScriptBuff(obj, row);
}

// Held while a row runs. Rows can start each other, and one that leads back to itself must end.
class ScriptNesting {
 public:
  ScriptNesting(BattleField& field, const ScriptRow& row);
  ScriptNesting(const ScriptNesting&) = delete;
  ~ScriptNesting() { --depth_; }

  bool tooDeep() const { return depth_ > maxDepth; }

 private:
  static constexpr int maxDepth = 8;

  int& depth_;
};

// One draw against a chance that is written as a fraction.
inline bool rollChance(BattleObj& obj, const ScriptRow::Parameter& chance) {
  return obj.field().random().roll(chance.number * 100);
}

// For each of the four pairs (var1, var2) to (var7, var8): adds amountOf(the second) to the
// property that the first names, within its bounds.
void changePairs(BattleObj& obj, const ScriptRow& row, const auto& amountOf) {
  for (int first = 1; first < 8; first += 2) {
    const std::optional<double> amount = amountOf(row.var(first + 1));
    if (!amount || !row.var(first).isSet) continue;
    obj.property.updateProp(row.var(first).integer, *amount);
    BattleDataUtil::checkProperty(obj.property, row.var(first).integer);
  }
}

// Property var1 times var2 and var3.
inline double propByPercent(const BattleObj& obj, const ScriptRow& row) {
  return obj.getProp(row.var(1).integer) * row.var(2).number * row.var(3).number;
}

// Visits the objects in that relation to `source`, projectiles and the dead too. The visitor may
// add objects; they are not visited.
void forEachRelated(BattleObj& source, Relation relation, const auto& visit) {
  const auto& objects = source.field().getBattleObjList();
  for (size_t i = 0, present = objects.size(); i < present; ++i) {
    if (source.checkRelation(relation, *objects[i])) visit(*objects[i]);
  }
}

}  // namespace zumel::battle
