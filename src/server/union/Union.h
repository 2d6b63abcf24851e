// A union as a scene server sees it: whether a player has one, founding one, and the union's
// record, which lives on the world server's side (UnionManager).
#pragma once

#include "server/world/Rules.h"

namespace zumel::server {

class Union : public Rules {
 public:
  static constexpr size_t maxNameBytes = 21;
  static constexpr double price = 100;
  static constexpr const char* currency = "gold";

  explicit Union(World& world);

  static bool hasUnion(const Player& player);
  static Id uidOf(const Player& player) { return player.record().get("uid").text(); }

  // The money is taken before the union is made; false changes nothing.
  bool create(Player& player, const std::string& name);
  // From the world server's side. A uid of 0 is a member leaving.
  void setPlayerData(Player& player, const Value& uid, const Value& unionData);
  void exit(Player& player);
  void checkInUnion(Player& player);

  bool set(const Player& player, const Value& value, const Value::List& keys);
  Value get(const Id& uid, const Value::List& keys) const;
  // At b_members, the player's id, then the keys.
  bool setPlayer(const Player& player, const Value& value, const Value::List& keys);
  Value getPlayer(const Player& player, const Value::List& keys) const;

  bool addIceCrystal(const Player& player, double amount);
  bool addFireCystal(const Player& player, double amount);
};

}  // namespace zumel::server
