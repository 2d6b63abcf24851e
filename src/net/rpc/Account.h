// The requests of logging in and creating a character, and the server's own tests.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline constexpr Request login{"login", Channel::World};
inline constexpr Request create{"create", Channel::World};
inline constexpr Request getProperty{"getProperty"};
inline constexpr Request testFunction{"testFunction"};

}  // namespace zumel::RPC
