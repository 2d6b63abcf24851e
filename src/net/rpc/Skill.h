// The requests of skills and of the ultimate skill, with its pearls and its dragon.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline constexpr Request advanceSkill{"advanceSkill"};
inline constexpr Request loadSkill{"loadSkill"};
inline constexpr Request unloadSkill{"unloadSkill"};
inline constexpr Request getPearl{"getPearl"};
inline constexpr Request lightPearl{"lightPearl"};
inline constexpr Request callDragon{"callDragon"};
inline constexpr Request advanceUlti{"advanceUlti"};
inline constexpr Request equipUlti{"equipUlti"};

}  // namespace zumel::RPC
