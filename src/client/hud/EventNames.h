// The record fields that the main screen watches by itself.
#pragma once

#include "client/core/EventNames.h"

namespace zumel::EventConfig {

inline constexpr Name ladderAdd = "ladderAdd";

}  // namespace zumel::EventConfig
