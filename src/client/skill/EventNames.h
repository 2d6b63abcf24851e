// The record fields of skills and ultimate skills that their screens follow.
#pragma once

#include "client/guide/EventNames.h"

namespace zumel::EventConfig {

inline constexpr Name b_activeSkill = "b_activeSkill";
inline constexpr Name b_ulti = "b_ulti";
inline constexpr Name activeUlti = "activeUlti";

}  // namespace zumel::EventConfig
