// The requests of the login and seven-day rewards.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline constexpr Request getLoginReward{"getLoginReward"};
inline constexpr Request getSevenReward{"getSevenReward"};

}  // namespace zumel::RPC
