// The tutorial's steps that it raises by itself: the quest trace, and the ways into a dungeon.
#pragma once

#include "client/core/GuideStep.h"

namespace zumel::GuideConfig {

inline constexpr GuideStep questTrace{1};
inline constexpr GuideStep dungeon_enter1{3};

}  // namespace zumel::GuideConfig
