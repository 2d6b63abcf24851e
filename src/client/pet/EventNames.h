// The events of the pet screens, and the record's pet fields that they follow.
#pragma once

#include "client/character/EventNames.h"
#include "client/guide/EventNames.h"

namespace zumel::EventConfig {

// Raised with true or false when the roster takes touches again, or stops taking them.
inline constexpr Name PTouch = "PTouch";

}  // namespace zumel::EventConfig
