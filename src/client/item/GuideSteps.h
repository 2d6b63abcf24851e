// The tutorial's step that an item slot raises.
#pragma once

#include "client/core/GuideStep.h"

namespace zumel::GuideConfig {

inline constexpr GuideStep gemOn_click{67};

}  // namespace zumel::GuideConfig
