// The game master's requests, "gmCall" and "gmWorldCall" with a script text. It runs the script
// only for a player whose account the operator has marked (zumel-server --grant-game-master), and
// answers nobody else. Whatever the script raises is undone and answered with "script error", so
// that no script can take the server down.
#pragma once

#include "server/host/PacketService.h"
#include "server/host/Task.h"
#include "server/world/World.h"

namespace zumel::server {

class GmRpc {
 public:
  explicit GmRpc(World& world);

 private:
  // "gmWorldCall" runs the script as the world's side would, where it knows the player's union.
  enum class Side { Scene, World };

  Task onGmCall(Caller from, Value::List arguments, Side side);

  World& world_;
};

}  // namespace zumel::server
