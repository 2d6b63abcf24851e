// The record fields that the VIP screens and the free diamonds follow.
#pragma once

#include "client/core/EventNames.h"

namespace zumel::EventConfig {

inline constexpr Name pay = "pay";
inline constexpr Name b_vip = "b_vip";
inline constexpr Name diamond = "diamond";

}  // namespace zumel::EventConfig
