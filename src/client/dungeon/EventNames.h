// The events by which the dungeon screens ask the tutorial for an arrow.
#pragma once

#include "client/core/EventNames.h"

namespace zumel::EventConfig {

inline constexpr Name DungeonArrowShow = "DungeonArrowShow";
inline constexpr Name RaidArrowShow = "RaidArrowShow";

}  // namespace zumel::EventConfig
