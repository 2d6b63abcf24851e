// What happened in one battle: each side's combos, and each fighter's kills, deaths, skills and
// buffs. A projectile's deeds go to its owner. Writing under an unknown index does nothing.
#pragma once

#include <array>

#include "base/Id.h"
#include "battle/BattleConfig.h"
#include "battle/log/SkillHit.h"

namespace zumel::battle {

// Damage is negative, and includes the elements' shares.
struct ComboRecord {
  int num = 0;
  double damage = 0;
  double fire = 0, ice = 0, wind = 0, earth = 0;

  using Field = double ComboRecord::*;
  // Null for damage that is of no element.
  static Field fieldOf(DamageType type);
};

struct ObjectRecord {
  struct Death {
    int tick;
    int index;  // Of the other party.
  };
  // One for each use of the skill or buff. They go on filling after they have been logged.
  using HitLogs = IdMap<std::vector<std::shared_ptr<const SkillHit>>>;

  int index = 0;
  Side team = Side::A;
  Group group = Group::Char;
  Id id;
  int startTick = 0;

  bool isDead = false;  // The fight itself notes deaths only in the list below.
  std::vector<Death> killList = {}, deathList = {};
  IdMap<int> itemObject = {};
  HitLogs skillObject = {}, buffObject = {};
};

class BattleFieldLog {
 public:
  void logTeam(Side side, const ComboRecord& combo) { combos_[side].push_back(combo); }
  void logBattleEnd(int tick) { endTime_ = tick; }
  // The first record of an index stays.
  void logBattleObjInit(const ObjectRecord& record) { objects_.emplace(record.index, record); }
  void logBattleObjDead(int index, bool isDead);
  void logBattleObjBeKill(int victim, int tick, int killer);
  void logBattleObjKill(int killer, int tick, int victim);
  // Kept for the log's `itemObject`, which the server reads: no fight uses an item today.
  void logUseItem(int index, const Id& item, int count);
  void logSkill(int index, const Id& skill, std::shared_ptr<const SkillHit> hits);
  void logBuff(int index, const Id& buff, std::shared_ptr<const SkillHit> hits);

  const std::vector<ComboRecord>& getTeam(Side side) const { return combos_.at(side); }
  const std::map<int, ObjectRecord>& objects() const { return objects_; }
  int getEndTime() const { return endTime_; }

  // Null when there is none. Of several with one id, the first.
  const ObjectRecord* getObjectByIndex(int index) const;
  const ObjectRecord* getEnemy(const Id& id) const { return find(Group::Monster, id); }
  const ObjectRecord* getPlayer(const Id& id) const { return find(Group::Char, id); }

 private:
  ObjectRecord* record(int index);
  const ObjectRecord* find(Group group, const Id& id) const;

  std::map<Side, std::vector<ComboRecord>> combos_{{Side::A, {}}, {Side::B, {}}};
  std::map<int, ObjectRecord> objects_;
  int endTime_ = 0;
};

}  // namespace zumel::battle
