// The towns: where players are, and what the others on the same map see of them.
#pragma once

#include "net/GameConfig.h"
#include "net/rpc/Scene.h"
#include "server/world/Rules.h"
#include "server/world/SceneGrid.h"

namespace zumel::server {

class SceneRules : public Rules {
 public:
  explicit SceneRules(World& world);

  // To everyone who sees the player.
  void broadcast(const Player& player, const Value::List& message) const;
  // What others see of a record.
  static Value getDataForClient(const Value& record);

 private:
  void move(Player& player, double x, double y);
  // The lowest and highest y of a map, kept from its row: a move asks for them every time.
  std::pair<double, double> heightsOf(const Id& mapId);
  void changeMap(Player& player, const Id& mapId);

  void place(Player& player, const Row& map) const;
  // Both follow the transaction once it is stored, and are forgotten with it if it fails.
  void appear(const Player& player);
  void disappear(const Player& player);
  // Tells each viewer whom it begins or stops seeing. The newcomer or mover hears of all whom it
  // begins to see in one message. `gone` is the one who has left the grid, if any.
  void tell(const SceneGrid::Sightings& sightings, ConnectionId newcomer,
            const std::pair<ConnectionId, Id>& gone = {}) const;
  void send(std::span<const ConnectionId> to, const Value::List& message) const;

  // Who sees whom: at most as many others as a client draws beside its own, within a window's
  // width and height around it and the margin by which a client keeps characters beyond its edge.
  SceneGrid grid_{GameConfig::maxView - 1, {960 / 2.0 + 50, 640 / 2.0 + 50}};
  std::unordered_map<Id, std::pair<double, double>> heights_;
};

}  // namespace zumel::server
