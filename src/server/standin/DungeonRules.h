// Who may enter a dungeon or clear it quickly, what a victory pays, and the vigour that it costs.
#pragma once

#include "server/world/Rules.h"

namespace zumel::server {

class DungeonRules : public Rules {
 public:
  explicit DungeonRules(World& world);

 private:
  // Checks the lock and the bag, and takes the vigour.
  const Row& admit(Player& player, const Id& dungeonId) const;
  void raid(Player& player, const Id& dungeonId) const;
  void markClear(Player& player, const Row& dungeon) const;
  // Gives the list of gains.
  Value::List pay(Player& player, const Row& dungeon) const;
  void regainVigor(Player& player) const;
};

}  // namespace zumel::server
