// The events of the arena ladder.
#pragma once

#include "client/core/EventNames.h"

namespace zumel::EventConfig {

inline constexpr Name LadderRank = "LadderRank";  // The own place has come.
inline constexpr Name ladderNum = "ladderNum";
inline constexpr Name ladderJL = "ladderJL";

}  // namespace zumel::EventConfig
