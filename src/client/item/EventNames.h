// The events of the bag and of what the party wears.
#pragma once

#include "client/core/EventNames.h"

namespace zumel::EventConfig {

inline constexpr Name b_bag = "b_bag";
inline constexpr Name b_equip = "b_equip";

}  // namespace zumel::EventConfig
