// The tutorial's steps that the dungeon screens raise.
#pragma once

#include "client/core/GuideStep.h"

namespace zumel::GuideConfig {

inline constexpr GuideStep heroDungeon1{33};
inline constexpr GuideStep dungeon_enter2{34};
inline constexpr GuideStep devilDungeon1{45};
inline constexpr GuideStep dungeon_enter3{46};

}  // namespace zumel::GuideConfig
