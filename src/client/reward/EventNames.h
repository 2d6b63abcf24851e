// The record fields of the day's rewards. The badges' fields are the tutorial's: see guide/.
#pragma once

#include "client/guide/EventNames.h"

namespace zumel::EventConfig {

inline constexpr Name dailyTime = "dailyTime";
inline constexpr Name b_alive = "b_alive";
inline constexpr Name loginCount = "loginCount";
inline constexpr Name sevenCount = "sevenCount";

}  // namespace zumel::EventConfig
