// The requests of a fight under way.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline constexpr Request exitBattle{"exitBattle"};
inline constexpr Request clientExit{"clientExit"};
inline constexpr Request ready{"ready"};

}  // namespace zumel::RPC
