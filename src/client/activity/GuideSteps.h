// The tutorial's steps that the activity screens raise.
#pragma once

#include "client/core/GuideStep.h"

namespace zumel::GuideConfig {

// Raised when the news row opens the activities or the golden apples.
inline constexpr GuideStep apple_pick{36};
inline constexpr GuideStep daily_select{53};
inline constexpr GuideStep answer_select{61};
inline constexpr GuideStep ladder_select{70};
inline constexpr GuideStep bh_select{83};

inline constexpr GuideStep applePanel_close{37};
inline constexpr GuideStep trace6{38};
inline constexpr GuideStep daily_enter{54};
inline constexpr GuideStep daily_finish{55};
inline constexpr GuideStep answer_enter{62};
inline constexpr GuideStep ladder_enter{71};
inline constexpr GuideStep ladder1{72};
inline constexpr GuideStep bh_enter{84};
inline constexpr GuideStep bh_start{85};

}  // namespace zumel::GuideConfig
