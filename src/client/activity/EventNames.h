// The events of the activity screens, and the record's fields of activities that they follow.
#pragma once

#include "client/guide/EventNames.h"

namespace zumel::EventConfig {

inline constexpr Name b_bhEl = "b_bhEl";
inline constexpr Name bhNum = "bhNum";
inline constexpr Name bhCount = "bhCount";
inline constexpr Name bhBuyNum = "bhBuyNum";
inline constexpr Name bhHasGet = "bhHasGet";
inline constexpr Name party = "party";
inline constexpr Name b_boss = "b_boss";
inline constexpr Name seatIndex = "seatIndex";
inline constexpr Name seatPT = "seatPT";
// Raised after each status of the world boss.
inline constexpr Name BossDead = "BossDead";

}  // namespace zumel::EventConfig
