// The requests of the tutorial and of the level goals.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline constexpr Request guide{"guide"};
inline constexpr Request getRecordReward{"getRecordReward"};
inline constexpr Request getGoalReward{"getGoalReward"};

}  // namespace zumel::RPC
