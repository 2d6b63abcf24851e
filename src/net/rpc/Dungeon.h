// The requests and messages of entering a dungeon, or raiding one that has been cleared, and of
// having been through a dungeon's story or intro, which a character then never sees again.
#pragma once

#include "base/Id.h"
#include "net/Request.h"

namespace zumel::RPC {

inline const Request<Id> dungeonEnter{"dungeonEnter"};
inline const Request<Id> dungeonRaid{"dungeonRaid"};
// With "story" or "intro" and the id of its row.
inline const Request<std::string, Id> seen{"seen"};

// From the server.
inline const Message<Value::List> onDungeonRaid{"onDungeonRaid"};

}  // namespace zumel::RPC
