// The tutorial's steps that the character screens raise.
#pragma once

#include "client/core/GuideStep.h"

namespace zumel::GuideConfig {

inline constexpr GuideStep trace14{82};
inline constexpr GuideStep char_select2{87};
inline constexpr GuideStep train_select{88};
inline constexpr GuideStep train{89};

}  // namespace zumel::GuideConfig
