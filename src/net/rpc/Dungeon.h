// The requests of entering a dungeon, or raiding one that has been cleared, and of having been
// through a dungeon's story or intro, which a character then never sees again.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline constexpr Request dungeonEnter{"dungeonEnter"};
inline constexpr Request dungeonRaid{"dungeonRaid"};
// With "story" or "intro" and the id of its row.
inline constexpr Request seen{"seen"};

}  // namespace zumel::RPC
