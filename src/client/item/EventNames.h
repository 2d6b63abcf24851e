// The events of the bags and of what the party wears.
#pragma once

#include "client/core/EventNames.h"

namespace zumel::EventConfig {

inline constexpr Name b_bag = "b_bag";
inline constexpr Name b_equip = "b_equip";
inline constexpr Name b_gem = "b_gem";

}  // namespace zumel::EventConfig
