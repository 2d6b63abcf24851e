// The buffs of one object, in rising priority and then by age. Any hook may add and remove buffs:
// a pass visits those that were there when it began and have not been removed since.
#pragma once

#include <unordered_map>
#include <vector>

#include "battle/field/Buff.h"

namespace zumel::battle {

class BuffManager {
 public:
  using List = std::vector<std::shared_ptr<Buff>>;

  explicit BuffManager(BattleObj& owner) : owner_(owner) {}

  const List& list() const { return *list_; }
  bool has(Condition condition) const { return conditions_ >> static_cast<int>(condition) & 1; }
  bool hasBuff(const Id& id) const;

  // False when there is no row, or a buff of its type or its own veto keeps it out.
  bool addBuff(const BuffRow* row, BattleObj* caster = nullptr);
  bool addBuff(Condition condition);
  // Asks nobody and is not logged.
  void addPassive(const BuffRow& row);

  // The first of that row, if any.
  void removeBuff(const BuffRow* row);
  void removeBuff(Condition condition);
  void removeBuffByType(const Id& stateType) { removeAll(&BuffRow::stateType, stateType); }
  void removeBuffBySide(const Id& side) { removeAll(&BuffRow::side, side); }

  // Once in every frame that the owner lives through.
  void onTick();
  // The owner lands a hit, takes one, or takes a dose of poison.
  void onHit(const HitEvent& hit) { ask(&BuffRow::hitScript, &hit); }
  void onHurt(const HitEvent& hit) { ask(&BuffRow::hurtScript, &hit); }
  void onTickHurt(const HitEvent& hit) { ask(&BuffRow::tickHurtScript, &hit); }
  // False at the first buff that forbids it.
  bool beforeMove() { return ask(&BuffRow::beforeMove); }
  bool beforeAction() { return ask(&BuffRow::beforeAction); }

 private:
  using Hook = const ScriptRow* BuffRow::*;

  std::shared_ptr<Buff> make(const BuffRow& row, BattleObj& caster);
  // The buffs that a newcomer would replace; nothing if one of them keeps it out.
  std::optional<std::vector<const BuffRow*>> displacedBy(const BuffRow& newcomer) const;
  void insert(const std::shared_ptr<Buff>& buff);
  void remove(std::shared_ptr<Buff> buff);
  void removeAll(Id BuffRow::*column, const Id& value);
  void replaceList(List list);
  void forEach(const auto& visit);
  bool ask(Hook hook, const HitEvent* hit = nullptr);

  BattleObj& owner_;
  // Replaced and never edited, so that a pass needs no copy of its own.
  std::shared_ptr<const List> list_ = std::make_shared<List>();
  unsigned conditions_ = 0;
  // The ids of the buffs in the list, with how many of each, so that no question scans the list.
  std::unordered_map<Id, int> map_;
};

}  // namespace zumel::battle
