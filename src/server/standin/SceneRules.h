// The towns: where players are, and what the others on the same map see of them.
#pragma once

#include "server/world/Rules.h"

namespace zumel::server {

class SceneRules : public Rules {
 public:
  explicit SceneRules(World& world);

  // To everyone else on the player's map.
  void broadcast(const Player& player, const Value::List& message) const;
  // What others see of a record.
  static Value getDataForClient(const Value& record);

 private:
  void move(Player& player, double x, double y) const;
  void changeMap(Player& player, const Id& mapId) const;

  void place(Player& player, const Row& map) const;
  void appear(Player& player) const;
  std::vector<Player*> neighbours(const Player& player) const;
};

}  // namespace zumel::server
