/*
 * Works out statistics from the battle logs kept by id. Small collectors (records, enemies,
 * combos, castDamages) gather what is needed across the logs, and sum or worst reduces it to one
 * number. Nothing is cached, so a figure reflects what the logs hold when it is asked for. The
 * collected records are pointers into logs that logs_ keeps alive.
 */
#include "battle/log/DungeonLog.h"

#include <algorithm>
#include <functional>
#include <span>

#include "data/Template.h"

namespace zumel::battle {
namespace {

// Each measure is converted to T before it is added. A bool thus counts as 0 or 1, but fractions
// need sum<double>: as int, -10.6 and -20.7 would give -30.
template <class T = int, class Measure = std::identity>
T sum(const auto& range, Measure measure = {}) {
  T total = 0;
  for (const auto& each : range) total += static_cast<T>(std::invoke(measure, each));
  return total;
}

// The greatest damage: the smallest number, or 0.
template <class Measure = std::identity>
double worst(const auto& range, Measure measure = {}) {
  // Starting from 0 makes an empty range, or one with nothing but healing, give 0. From -30, -120
  // and 15 the result is -120.
  double least = 0;
  for (const auto& each : range) least = std::min(least, std::invoke(measure, each));
  return least;
}

// A view into the record, not a copy; an id that was never logged gives an empty one.
std::span<const std::shared_ptr<const SkillHit>> uses(const ObjectRecord::HitLogs& logs,
                                                      const Id& id) {
  const auto found = logs.find(id);
  if (found == logs.end()) return {};
  return found->second;
}

auto casts(const Id& skill) {
  // The closure refers to the caller's id, which must outlive it.
  return [&](const ObjectRecord* record) { return uses(record->skillObject, skill).size(); };
}

auto castsThatReached(const Id& skill) {
  return [&](const ObjectRecord* record) {
    // Three uses of which one has no records count as 2.
    return sum(uses(record->skillObject, skill), [](const auto& hits) { return !hits->empty(); });
  };
}

int buffsOfKind(const ObjectRecord& record, const BuffKind& kind) {
  return sum(record.buffObject, [&](const auto& entry) {
    const Row* row = kind.templates.find("Buff", entry.first);
    // Counts uses, not kinds: two matching buffs logged 2 and 3 times add 5. A buff without a row
    // adds nothing.
    return row && row->text(kind.column) == kind.value ? entry.second.size() : 0;
  });
}

}  // namespace

void DungeonLog::add(const Id& bfID, std::shared_ptr<const BattleFieldLog> log) {
  // A second log under the same id replaces the first. The log must not be null, since the
  // collectors dereference it unchecked.
  logs_[bfID] = std::move(log);
}

const BattleFieldLog* DungeonLog::get(const Id& bfID) const {
  const auto found = logs_.find(bfID);
  return found == logs_.end() ? nullptr : found->second.get();
}

DungeonLog::Records DungeonLog::records(std::optional<Side> side) const {
  Records found;
  for (const auto& [bfID, log] : logs_) {
    for (const auto& [index, record] : log->objects()) {
      if (!side || record.team == side) found.push_back(&record);
    }
  }
  return found;
}

// If one battle has three monsters of this id, only the one with the lowest index is seen, which
// eKillTime, eSkill and eSkillHit inherit. eBuffType goes through records instead and counts all
// three.
DungeonLog::Records DungeonLog::enemies(const Id& enemy) const {
  Records found;
  for (const auto& [bfID, log] : logs_) {
    if (const ObjectRecord* record = log->getEnemy(enemy)) found.push_back(record);
  }
  return found;
}

std::vector<ComboRecord> DungeonLog::combos(Side side) const {
  std::vector<ComboRecord> all;
  for (const auto& [bfID, log] : logs_) std::ranges::copy(log->getTeam(side), back_inserter(all));
  return all;
}

std::vector<double> DungeonLog::castDamages() const {
  std::vector<double> damages;
  for (const ObjectRecord* record : records(Side::A)) {
    for (const auto& [skill, casts] : record->skillObject) {
      // Healing offsets damage within a use: strikes of -100 and 30 enter as -70.
      for (const auto& hits : casts) damages.push_back(hits->damage());
    }
  }
  return damages;
}

int DungeonLog::pBattleTime() const {
  return sum(logs_, [](const auto& entry) {
    int start = 0;  // Which also stands for none yet.
    for (const auto& [index, record] : entry.second->objects()) {
      if (record.team != Side::A) continue;
      start = start == 0 ? record.startTick : std::min(start, record.startTick);
    }
    // Counted from the earliest start on side A: starts of 400 and 200 with an end at 5000 give
    // 4800. The times of several battles are added up.
    return entry.second->getEndTime() - start;
  });
}

int DungeonLog::pMaxCombo(Side side) const {
  int most = 0;
  for (const ComboRecord& combo : combos(side)) most = std::max(most, combo.num);
  return most;
}

double DungeonLog::pMaxSkillDamage() const { return worst(castDamages()); }

double DungeonLog::pTotalDamage() const { return sum<double>(castDamages()); }

double DungeonLog::pMaxDamage(Side side) const { return worst(combos(side), &ComboRecord::damage); }

double DungeonLog::pHurt() const {
  return sum<double>(combos(Side::B), [](const ComboRecord& combo) {
    // `damage` already holds the elements' shares, so these weigh in twice: a combo of 3 hits with
    // -100 damage, -40 of it fire, gives 3 - 100 - 40 = -137.
    return combo.num + combo.damage + combo.fire + combo.ice + combo.wind + combo.earth;
  });
}

double DungeonLog::pElementDamage(DamageType element) const {
  const auto field = ComboRecord::fieldOf(element);
  // Damage types without an element have no field and give 0.
  return field ? sum<double>(combos(Side::A), field) : 0;
}

double DungeonLog::pElementComboDamage(DamageType element) const {
  const auto field = ComboRecord::fieldOf(element);
  return field ? worst(combos(Side::A), field) : 0;
}

int DungeonLog::pTeamKill() const {
  return sum(records(Side::A), [](const ObjectRecord* record) { return record->killList.size(); });
}

int DungeonLog::pTeamEnemyKill(const Id& enemy) const {
  int kills = 0;
  for (const auto& [bfID, log] : logs_) {
    for (const auto& [index, record] : log->objects()) {
      if (record.team != Side::A) continue;
      for (const auto& kill : record.killList) {
        // An index means something only within its own battle, so the victim is looked up in the
        // log that holds the kill. This is why the loops do not use records, which loses that
        // link.
        const ObjectRecord* victim = log->getObjectByIndex(kill.index);
        kills += victim && victim->group == Group::Monster && victim->id == enemy;
      }
    }
  }
  return kills;
}

int DungeonLog::pDeadNum(const Id& player) const {
  return sum(logs_, [&](const auto& entry) {
    const ObjectRecord* record = entry.second->getPlayer(player);
    return record ? record->deathList.size() : 0;
  });
}

int DungeonLog::pTeamDeadNum() const {
  return sum(records(Side::A), [](const ObjectRecord* record) {
    // Fighters on side A that are of another group do not count as team deaths.
    return record->group == Group::Char ? record->deathList.size() : 0;
  });
}

int DungeonLog::pBuff(const Id& buff) const {
  return sum(records(Side::A),
             [&](const ObjectRecord* record) { return uses(record->buffObject, buff).size(); });
}

int DungeonLog::pBuffType(const BuffKind& kind) const {
  return sum(records(Side::A),
             [&](const ObjectRecord* record) { return buffsOfKind(*record, kind); });
}

int DungeonLog::pItem(const Id& item) const {
  return sum(records(Side::A), [&](const ObjectRecord* record) {
    // Checked first because `at` throws for an item that was never used.
    return record->itemObject.contains(item) ? record->itemObject.at(item) : 0;
  });
}

int DungeonLog::pSkill(const Id& skill) const { return sum(records(), casts(skill)); }

int DungeonLog::pSkillHitNum(const Id& skill) const {
  return sum(records(), castsThatReached(skill));
}

std::optional<double> DungeonLog::eKillTime(const Id& enemy, Selector selector) const {
  std::vector<double> ticks;
  for (const ObjectRecord* record : enemies(enemy)) {
    // Only the first death in each battle counts, at its tick as logged, without subtracting the
    // start. Deaths at 3000 and 5000 in two battles give Total 8000, Max 5000, Min 3000 and Avg
    // 4000.
    if (!record->deathList.empty()) ticks.push_back(record->deathList.front().tick);
  }
  if (selector == Selector::Total) return sum<double>(ticks);
  if (selector == Selector::Max) return ticks.empty() ? 0 : std::ranges::max(ticks);
  // Must precede Min and Avg: the minimum of an empty range is undefined, and the average would
  // divide by zero.
  if (ticks.empty()) return std::nullopt;
  if (selector == Selector::Min) return std::ranges::min(ticks);
  return sum<double>(ticks) / static_cast<double>(ticks.size());
}

int DungeonLog::eSkill(const Id& enemy, const Id& skill, Selector selector) const {
  return selector == Selector::Total ? sum(enemies(enemy), casts(skill)) : 0;
}

int DungeonLog::eSkillHit(const Id& enemy, const Id& skill, Selector selector) const {
  return selector == Selector::Total ? sum(enemies(enemy), castsThatReached(skill)) : 0;
}

int DungeonLog::eBuffType(const Id& enemy, const BuffKind& kind) const {
  return sum(records(Side::B), [&](const ObjectRecord* record) {
    // The record is the one that the buff was logged under, so this counts the entries in the
    // monster's own buffObject.
    return record->group == Group::Monster && record->id == enemy ? buffsOfKind(*record, kind) : 0;
  });
}

int DungeonLog::eBuffTypeAll(const BuffKind& kind) const {
  return sum(records(Side::B), [&](const ObjectRecord* record) {
    return record->group == Group::Monster ? buffsOfKind(*record, kind) : 0;
  });
}

}  // namespace zumel::battle
