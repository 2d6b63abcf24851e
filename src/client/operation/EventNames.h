// The events of the operation events.
#pragma once

#include "client/core/EventNames.h"

namespace zumel::EventConfig {

inline constexpr Name OnAct = "OnAct";
inline constexpr Name b_act = "b_act";

}  // namespace zumel::EventConfig
