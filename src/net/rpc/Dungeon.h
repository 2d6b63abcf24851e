// The requests and messages of entering a dungeon, or raiding one that has been cleared.
#pragma once

#include "base/Id.h"
#include "net/Request.h"

namespace zumel::RPC {

inline const Request<Id> dungeonEnter{"dungeonEnter"};
inline const Request<Id> dungeonRaid{"dungeonRaid"};

// From the server.
inline const Message<Value::List> onDungeonRaid{"onDungeonRaid"};

}  // namespace zumel::RPC
