/*
 * Turns an uploaded log tree back into the battle log types, puts a fixed set of statistics to it
 * and writes each answer to the server log. In the tree, "1" holds the combos by side, "2" the
 * battle objects by index and "3" the number that ends the battle. readLog() walks these branches
 * and leaves the nested hits and deaths to the small readers above it; reportLog() is the only way
 * in from outside.
 */
#include "server/battle/LogReport.h"

#include "battle/log/DungeonLog.h"
#include "server/host/ServerLog.h"

namespace zumel::server {
namespace {

using namespace battle;

// By target, then by span, a list of hit records.
std::shared_ptr<SkillHit> readHitLog(const Value& byTarget) {
  auto log = std::make_shared<SkillHit>();
  for (const auto& [target, bySpan] : byTarget.map()) {
    for (const auto& [span, records] : bySpan.map()) {
      for (const Value& record : records.list()) {
        // The tree nests target outside span, but hit() takes the span first. Both are map keys,
        // hence text, and are turned into numbers here.
        const auto hit = log->hit(Value(span).integer(), Value(target).integer(),
                                  record["hits"].integer(), record["time"].integer());
        for (const Value& entry : record["propList"].list()) {
          hit->propList.push_back({entry["key"].integer(), entry["value"].number(),
                                   static_cast<DamageType>(entry["type"].integer())});
        }
      }
    }
  }
  return log;
}

// Each use of a skill or buff becomes a SkillHit of its own, in the order of the list. An id whose
// list is empty gets no entry at all, since logs[id] is touched only inside the inner loop.
ObjectRecord::HitLogs readHitLogs(const Value& byId) {
  ObjectRecord::HitLogs logs;
  for (const auto& [id, uses] : byId.map()) {
    for (const Value& use : uses.list()) logs[id].push_back(readHitLog(use));
  }
  return logs;
}

std::vector<ObjectRecord::Death> readDeaths(const Value& entries) {
  std::vector<ObjectRecord::Death> deaths;
  for (const Value& entry : entries.list()) {
    // Filled by position: the tick, then the index.
    deaths.push_back({entry["tick"].integer(), entry["index"].integer()});
  }
  return deaths;
}

std::shared_ptr<BattleFieldLog> readLog(const Value& tree) {
  auto log = std::make_shared<BattleFieldLog>();
  for (const Side side : {Side::A, Side::B}) {
    // Side's own number picks the list, so the tree depends on the values of that enum.
    for (const Value& combo : tree["1"][static_cast<int>(side)].list()) {
      // Also by position: the count, the whole damage, then fire, ice, wind and earth. Swapping
      // two of them would compile and mix up the elements.
      log->logTeam(side, {combo["num"].integer(), combo["damage"].number(), combo["fire"].number(),
                          combo["ice"].number(), combo["wind"].number(), combo["earth"].number()});
    }
  }
  for (const auto& [index, object] : tree["2"].map()) {
    // The object's index is not among its fields; it is the key under which the object stands.
    log->logBattleObjInit({.index = Value(index).integer(),
                           .team = static_cast<Side>(object["team"].integer()),
                           .group = static_cast<Group>(object["group"].integer()),
                           .id = object["id"].text(),
                           .startTick = object["startTick"].integer(),
                           .killList = readDeaths(object["killList"]),
                           .deathList = readDeaths(object["deathList"]),
                           .skillObject = readHitLogs(object["skillObject"]),
                           .buffObject = readHitLogs(object["buffObject"])});
  }
  log->logBattleEnd(tree["3"].integer());
  return log;
}

}  // namespace

void reportLog(const Template& templates, const Value& tree) {
  DungeonLog log;
  // The uploaded battle is the only one in this log, so the totals below are those of a single
  // battle.
  log.add("upload", readLog(tree));
  constexpr auto total = DungeonLog::Selector::Total;
  // Shared by the three buff type statistics at the end of the table.
  const BuffKind kind{templates, "stateType", "3"};

  // The whole table is worked out before the first line is written, so a statistic that throws
  // leaves no partial report. The ids are constants and not taken from the tree. A kill time that
  // does not exist is written as 0.
  const std::pair<const char*, Value> statistics[] = {
      {"eKillTime", log.eKillTime("1", total).value_or(0)},
      {"eSkill", log.eSkill("3", "1007", total)},
      {"eSkillHit", log.eSkillHit("3", "1002", total)},
      {"pBattleTime", log.pBattleTime()},
      {"pMaxCombo", log.pMaxCombo()},
      {"pMaxDamage", log.pMaxDamage()},
      {"pTeamKill", log.pTeamKill()},
      {"pTeamDeadNum", log.pTeamDeadNum()},
      {"pSkill", log.pSkill("3")},
      {"pSkillHitNum", log.pSkillHitNum("3")},
      {"pElementDamage fire", log.pElementDamage(DamageType::Fire)},
      {"pElementDamage ice", log.pElementDamage(DamageType::Ice)},
      {"pElementDamage wind", log.pElementDamage(DamageType::Wind)},
      {"pElementDamage earth", log.pElementDamage(DamageType::Earth)},
      {"pElementComboDamage fire", log.pElementComboDamage(DamageType::Fire)},
      {"pHurt", log.pHurt()},
      {"pMaxSkillDamage", log.pMaxSkillDamage()},
      {"pTeamEnemyKill", log.pTeamEnemyKill("129")},
      {"pBuff", log.pBuff("2")},
      {"pBuffType", log.pBuffType(kind)},
      {"eBuffType", log.eBuffType("6", kind)},
      {"eBuffTypeAll", log.eBuffTypeAll(kind)}};
  for (const auto& [label, value] : statistics) Log::info(label, value);
}

}  // namespace zumel::server
