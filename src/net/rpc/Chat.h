// The requests of chat.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline constexpr Request talk{"talk", Channel::World};
inline constexpr Request talkTo{"talkTo", Channel::World};

}  // namespace zumel::RPC
