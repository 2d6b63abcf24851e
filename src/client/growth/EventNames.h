// The record fields that training watches besides the saved results: the pending candidates.
#pragma once

#include "client/character/EventNames.h"
#include "client/item/EventNames.h"

namespace zumel::EventConfig {

inline constexpr Name b_traint = "b_traint";
inline constexpr Name b_trainpt = "b_trainpt";

}  // namespace zumel::EventConfig
