// The events of the town.
#pragma once

#include "client/core/EventNames.h"

namespace zumel::EventConfig {

inline constexpr Name MapTouchBegan = "MapTouchBegan";

}  // namespace zumel::EventConfig
