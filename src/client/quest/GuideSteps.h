// The tutorial's steps that the quest screens raise.
#pragma once

#include "client/core/GuideStep.h"

namespace zumel::GuideConfig {

inline constexpr GuideStep takeQuest{2};
inline constexpr GuideStep daily_close{56};
inline constexpr GuideStep trace10{57};

}  // namespace zumel::GuideConfig
