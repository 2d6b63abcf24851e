// The requests of the golden apples.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline constexpr Request appleGold{"appleGold"};
inline constexpr Request appleGoldMulti{"appleGoldMulti"};

}  // namespace zumel::RPC
