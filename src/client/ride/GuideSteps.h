// The tutorial's steps that the mount screen raises.
#pragma once

#include "client/core/GuideStep.h"

namespace zumel::GuideConfig {

inline constexpr GuideStep ride_train{42};
inline constexpr GuideStep ridePanel_close{43};
inline constexpr GuideStep trace8{44};

}  // namespace zumel::GuideConfig
