// Statistics over the logs of one or more battles. Those that start with p are about the player's
// side, those with e about the enemy's. Damage is negative and includes overkill, so the greatest
// damage is the smallest number.
#pragma once

#include <optional>

#include "battle/log/BattleFieldLog.h"

namespace zumel {
class Template;
}

namespace zumel::battle {

// The buffs whose row has this value in this column.
struct BuffKind {
  const Template& templates;
  std::string_view column, value;
};

class DungeonLog {
 public:
  enum class Selector { Max = 1, Min, Total, Avg };

  // The log is shared: what the battle still writes to it counts.
  void add(const Id& bfID, std::shared_ptr<const BattleFieldLog> log);
  const BattleFieldLog* get(const Id& bfID) const;

  // In milliseconds.
  int pBattleTime() const;
  int pMaxCombo(Side side = Side::A) const;
  // Of one use of a skill, and of all of them. Poison does not count.
  double pMaxSkillDamage() const;
  double pTotalDamage() const;

  // Of one combo.
  double pMaxDamage(Side side = Side::A) const;
  // Every number of the enemy's combos added up, their lengths too.
  double pHurt() const;
  double pElementDamage(DamageType element) const;
  double pElementComboDamage(DamageType element) const;
  // The damage of single hits by element is not kept.
  double pElementMaxDamage() const { return 0; }

  int pTeamKill() const;
  int pTeamEnemyKill(const Id& enemy) const;
  int pDeadNum(const Id& player) const;
  int pTeamDeadNum() const;
  int pBuff(const Id& buff) const;
  int pBuffType(const BuffKind& kind) const;
  int pItem(const Id& item) const;
  // Uses by either side: all, and those that reached someone, if only to miss.
  int pSkill(const Id& skill) const;
  int pSkillHitNum(const Id& skill) const;

  // Over the ticks at which that enemy died. Min and Avg have no value if it never did.
  std::optional<double> eKillTime(const Id& enemy, Selector selector) const;
  // Only Total counts anything.
  int eSkill(const Id& enemy, const Id& skill, Selector selector) const;
  int eSkillHit(const Id& enemy, const Id& skill, Selector selector) const;
  int eBuffType(const Id& enemy, const BuffKind& kind) const;
  int eBuffTypeAll(const BuffKind& kind) const;

 private:
  using Records = std::vector<const ObjectRecord*>;

  // Of one side or of both.
  Records records(std::optional<Side> side = {}) const;
  // In each log that has one, the first record of that enemy.
  Records enemies(const Id& enemy) const;
  std::vector<ComboRecord> combos(Side side) const;
  std::vector<double> castDamages() const;

  IdMap<std::shared_ptr<const BattleFieldLog>> logs_;
};

}  // namespace zumel::battle
