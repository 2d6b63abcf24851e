// The guilds of players, which are not the unions of the scene's own modules and share nothing
// with them. A player founds one from level 26 for 500 000 gold; others apply, and the leader
// takes them in, refuses them all, expels members and hands the guild over. A guild holds 30.
// Guilds are stored in a table of their own, and the guild's list of members is what counts: a
// player's `guild` and `b_gapply` follow it when he comes in.
#pragma once

#include <set>

#include "server/world/RecordTable.h"
#include "server/world/Rules.h"

namespace zumel::server {

class GuildRules : public Rules {
 public:
  static constexpr int maxMembers = 30;
  static constexpr int minLevel = 26;
  static constexpr double price = 500000;
  // A Chinese character counts twice.
  static constexpr size_t minNameWidth = 4, maxNameWidth = 10;

  GuildRules(World& world, bool seedRestingGuilds);

  static bool isGoodName(const std::string& name);
  // The guild that lists the player among its members, or "".
  Id guildOf(const Id& playerId) const;
  const Value* find(const Id& gid) const;

 private:
  void seed();
  void enter(Player& player);

  void create(Player& player, const std::string& name);
  void apply(Player& player, const Id& gid);
  void pass(Player& player, const Id& applicant);
  void refuseAll(Player& player);
  void kick(Player& player, const Id& member);
  void give(Player& player, const Id& member);
  void sendOnline(Player& player) const;

  // The leader's guild; refuses anyone else.
  Id ledBy(const Player& player) const;
  Value memberOf(const Value& record, const Id& id) const;
  Value listed(const Id& gid) const;
  // The guild as it is now, stored with the transaction or put back if that fails.
  Value& change(const Id& gid);
  // Changes a field or an entry, and tells the guild's members who are online.
  void update(const Id& gid, const Value& key, Value value);
  void tellMembers(const Id& gid, const Value::List& message, const Id& except = {},
                   const Player* notFriendsOf = nullptr) const;
  void withdraw(const Id& playerId);

  RecordTable guilds_{world(), "guilds"};
};

}  // namespace zumel::server
