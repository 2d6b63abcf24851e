// The game master's request, "gmCall" with a script text. It runs the script only for a player
// whose account the operator has marked (zumel-server --grant-game-master), and answers nobody
// else. Whatever the script raises is undone and answered with "script error", so that no script
// can take the server down.
#pragma once

#include "server/host/Task.h"
#include "server/world/World.h"

namespace zumel::server {

class GmRpc {
 public:
  explicit GmRpc(World& world);

 private:
  Task onGmCall(ConnectionId from, Value::List arguments);

  World& world_;
};

}  // namespace zumel::server
