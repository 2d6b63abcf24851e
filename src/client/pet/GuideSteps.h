// The tutorial's steps that the pet screens raise.
#pragma once

#include "client/core/GuideStep.h"

namespace zumel::GuideConfig {

inline constexpr GuideStep pet_exchange{15};
inline constexpr GuideStep petExchangePanel_close{16};
// Raised by the recruiting screen as it closes.
inline constexpr GuideStep trace2{17};
inline constexpr GuideStep pet_select{18};
inline constexpr GuideStep pet_inBattle{19};
// Raised after the detail has asked for a battle slot; petListPanel_close2 is its counterpart
// after a roster card has asked for a level.
inline constexpr GuideStep petListPanel_close{20};
inline constexpr GuideStep trace3{21};
inline constexpr GuideStep pet_strengthen{39};
inline constexpr GuideStep petListPanel_close2{40};
inline constexpr GuideStep trace7{41};

}  // namespace zumel::GuideConfig
