// The world boss. One boss stands for all players, and a new one each day, with the hit points that
// the server is given (1 000 000 unless it is told otherwise), whatever its row says. In the window
// of "activity14" an attack opens a fight against it with the hit points that it has left. When the
// fight is reported, what the server's own replay of it did, which the client reports as a negative
// number, comes off the pool, at most what is left then; a fight against a boss that has died
// meanwhile, or against the boss of another day, takes nothing off.
//
// The first damage to a boss credits 5 000 gold in b_boss.first, and the fight that kills it 20 000
// in b_boss.kill; then every player online who hurt it gets b_boss.hurt, a hundredth of the
// damage, and the top ten b_boss.rank, 2 000 × (11 − place). Each report sends the status to
// everyone online.
//
// The boss is a record of its own table, stored with the request that changed it, so that its
// pool, its ranking, who struck first and whether it is dead outlast a restart of the server.
#pragma once

#include "rules/script/ScriptEngine.h"
#include "server/standin/BattleRules.h"
#include "server/world/RecordTable.h"

namespace zumel::server {

class WorldBossRules : public Rules {
 public:
  WorldBossRules(World& world, double hitPoints);

  // The row of "EnemyList" that a fight is against.
  static constexpr const char* enemyList = "worldBoss";

 private:
  void attack(Player& player);
  void settle(Player& player, const Value& battleData, const BattleRules::Fought& fought);
  void reward(Player& player) const;
  // Today's boss, made if there is none yet.
  const Value& renew();
  void sendStatus(Player& player) const;
  void credit(const Id& playerId, const char* kind, double gold) const;
  // The most damage first.
  std::vector<std::pair<Id, double>> ranking() const;

  // {name, current, max, born, dead, damage: {player: total}, names: {player: name}}, or nothing.
  const Value& boss() const;

  const double hitPoints_;
  ScriptEngine scripts_;
  RecordTable table_{world(), "worldBoss"};
};

}  // namespace zumel::server
