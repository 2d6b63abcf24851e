// The tutorial's steps that the skill, ultimate and seven-element screens raise.
#pragma once

#include "client/core/GuideStep.h"

namespace zumel::GuideConfig {

inline constexpr GuideStep skill_select{10};
inline constexpr GuideStep skill_advance{11};
inline constexpr GuideStep skillPanel_close{13};
inline constexpr GuideStep trace1{14};
inline constexpr GuideStep ultiRes_get{22};
inline constexpr GuideStep ulti_open{23};
inline constexpr GuideStep ulti_advance{25};
inline constexpr GuideStep ultiPanel_close{27};
inline constexpr GuideStep trace4{28};

// Named, and raised by no screen: loading a skill and choosing or wearing an ultimate are left to
// the player.
inline constexpr GuideStep skill_load{12};
inline constexpr GuideStep ulti_select{24};
inline constexpr GuideStep ulti_equip{26};

}  // namespace zumel::GuideConfig
