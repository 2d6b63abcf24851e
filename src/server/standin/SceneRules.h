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
  void changeMap(Player& player, const Id& mapId);

  void place(Player& player, const Row& map) const;
  void appear(Player& player);
  void disappear(const Player& player);
  std::vector<Player*> neighbours(const Player& player) const;
  // Undone with the transaction, like the record whose scene it follows.
  void changingScenes();

  // Who is on each map, so that a move need not look at everyone. A connection that has gone
  // is passed over, and dropped when next met.
  mutable std::map<Id, std::vector<ConnectionId>> byScene_;
};

}  // namespace zumel::server
