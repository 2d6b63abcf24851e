// The requests of the world boss.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline constexpr Request bossAttack{"bossAttack"};
inline constexpr Request bossStatus{"bossStatus", Channel::World};
inline constexpr Request bossReward{"bossReward", Channel::World};

}  // namespace zumel::RPC
