// The record's star-soul fields, each of which raises an event of its name.
#pragma once

#include "client/core/EventNames.h"

namespace zumel::EventConfig {

inline constexpr Name b_wain = "b_wain";
inline constexpr Name b_petWain = "b_petWain";
inline constexpr Name b_wainBag = "b_wainBag";
inline constexpr Name b_wainTemp = "b_wainTemp";
inline constexpr Name b_wainBtn = "b_wainBtn";
inline constexpr Name wainEnergy = "wainEnergy";

}  // namespace zumel::EventConfig
