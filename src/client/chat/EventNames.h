// The events of the chat. Their argument is the channel's id.
#pragma once

#include "client/core/EventNames.h"

namespace zumel::EventConfig {

inline constexpr Name OnTalk = "OnTalk";          // Lines were filed into the channel.
inline constexpr Name OnCharTalk = "OnCharTalk";  // Its contacts, or an own private line, changed.
inline constexpr Name b_friend = "b_friend";

}  // namespace zumel::EventConfig
