// The tutorial's steps that the character screens raise.
#pragma once

#include "client/core/GuideStep.h"

namespace zumel::GuideConfig {

// Named for the weapon lesson, and raised by no screen: the picker, the card, the bag's tooltip and
// the closed sheet raise the steps below, which the lesson's rows of "Guide" use.
inline constexpr GuideStep char_select1{5};
inline constexpr GuideStep equipOn{6};
inline constexpr GuideStep equipTooltip_on{7};
inline constexpr GuideStep charPanel_close1{8};

inline constexpr GuideStep trace14{82};
inline constexpr GuideStep char_select2{87};
inline constexpr GuideStep train_select{88};
inline constexpr GuideStep train{89};

}  // namespace zumel::GuideConfig
