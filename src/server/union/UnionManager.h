// The world server's side of unions, on our own host: each union's record, kept in the same
// storage as the players and changed in the same transactions. The scene-side modules (Union and
// the rest) reach it as they would the world server. A union has nothing to do with the guilds
// of the client's rules: it is a namespace of its own.
#pragma once

#include <optional>

#include "server/world/RecordTable.h"
#include "server/world/World.h"

namespace zumel::server {

class UnionManager {
 public:
  // The crystal ranks of unions.
  enum class Rank { GUILD_ICE, GUILD_FIRE };

  explicit UnionManager(World& world);

  std::optional<Id> getIDByName(const std::string& name) const;
  // A record with the leader as its first member. Gives its id.
  Id create(const Player& leader, const std::string& name);
  const Value* getUnion(const Id& uid) const;

  // Nothing where the union or the path is missing.
  Value innerGet(const Id& uid, const Value::List& keys) const;
  // False for a missing union.
  bool innerSet(const Id& uid, const Value& value, const Value::List& keys);
  bool addProp(const Id& uid, const std::string& property, double amount);
  // Notes the purchase in the union's shop log. False for a missing union.
  bool buyItem(const Id& uid, const Id& playerId, const Id& item, int count);

  void updateRank(Rank rank, const Id& uid, double amount);
  // Best first.
  std::vector<std::pair<Id, double>> rank(Rank rank) const;

  // At login: a member whose union has gone, or has let them go, is told so.
  void checkInUnion(Player& player, const Id& uid);
  // The union's buffs, for the member.
  void getBuff(Player& player);

 private:
  Value& change(const Id& uid);

  World& world_;
  RecordTable unions_;
  std::map<Rank, IdMap<double>> ranks_;
};

}  // namespace zumel::server
