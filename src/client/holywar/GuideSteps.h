// The tutorial's steps that the constellation screen raises.
#pragma once

#include "client/core/GuideStep.h"

namespace zumel::GuideConfig {

inline constexpr GuideStep holywar_light{58};
inline constexpr GuideStep holywarPanel_close{59};
inline constexpr GuideStep trace11{60};

}  // namespace zumel::GuideConfig
