// The requests of entering a dungeon, or raiding one that has been cleared.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline constexpr Request dungeonEnter{"dungeonEnter"};
inline constexpr Request dungeonRaid{"dungeonRaid"};

}  // namespace zumel::RPC
