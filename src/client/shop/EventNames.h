// The record fields that the shops follow.
#pragma once

#include "client/core/EventNames.h"

namespace zumel::EventConfig {

inline constexpr Name b_mystery = "b_mystery";

}  // namespace zumel::EventConfig
