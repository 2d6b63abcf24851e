/*
 * Fills and searches the record of one battle. The per-object writers look their object up through
 * record and drop the entry when it has none, so logBattleObjInit has to come first for an index.
 * Kills, deaths, skill uses and buffs are appended in the order in which they are logged.
 */
#include "battle/log/BattleFieldLog.h"

namespace zumel::battle {

// A pointer to member lets a caller pick the element once and then read it from many combos.
ComboRecord::Field ComboRecord::fieldOf(DamageType type) {
  switch (type) {
    case DamageType::Fire: return &ComboRecord::fire;
    case DamageType::Ice: return &ComboRecord::ice;
    case DamageType::Wind: return &ComboRecord::wind;
    case DamageType::Earth: return &ComboRecord::earth;
    default: return nullptr;
  }
}

ObjectRecord* BattleFieldLog::record(int index) {
  // Casting const away is allowed here because this method is not const, and neither are the
  // objects in the map.
  return const_cast<ObjectRecord*>(getObjectByIndex(index));
}

const ObjectRecord* BattleFieldLog::getObjectByIndex(int index) const {
  const auto found = objects_.find(index);
  return found == objects_.end() ? nullptr : &found->second;
}

const ObjectRecord* BattleFieldLog::find(Group group, const Id& id) const {
  // The map is ordered by index, so among several matches the lowest index wins.
  for (const auto& [index, object] : objects_) {
    if (object.group == group && object.id == id) return &object;
  }
  return nullptr;
}

void BattleFieldLog::logBattleObjDead(int index, bool isDead) {
  if (ObjectRecord* object = record(index)) object->isDead = isDead;
}

void BattleFieldLog::logBattleObjBeKill(int victim, int tick, int killer) {
  // Order matters: DungeonLog takes the front entry as the time of the first death.
  if (ObjectRecord* object = record(victim)) object->deathList.push_back({tick, killer});
}

void BattleFieldLog::logBattleObjKill(int killer, int tick, int victim) {
  if (ObjectRecord* object = record(killer)) object->killList.push_back({tick, victim});
}

void BattleFieldLog::logUseItem(int index, const Id& item, int count) {
  if (ObjectRecord* object = record(index)) object->itemObject[item] += count;
}

void BattleFieldLog::logSkill(int index, const Id& skill, std::shared_ptr<const SkillHit> hits) {
  // `hits` must not be null, as DungeonLog dereferences these entries unchecked.
  if (ObjectRecord* object = record(index)) object->skillObject[skill].push_back(std::move(hits));
}

void BattleFieldLog::logBuff(int index, const Id& buff, std::shared_ptr<const SkillHit> hits) {
  if (ObjectRecord* object = record(index)) object->buffObject[buff].push_back(std::move(hits));
}

}  // namespace zumel::battle
