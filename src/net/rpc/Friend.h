// The requests of friends.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline constexpr Request addFriend{"addFriend", Channel::World};
inline constexpr Request removeFriend{"removeFriend", Channel::World};
inline constexpr Request fOnline{"fOnline", Channel::World};

}  // namespace zumel::RPC
