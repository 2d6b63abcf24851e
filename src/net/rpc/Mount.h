// The requests of the mount.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline constexpr Request trainRide{"trainRide"};

}  // namespace zumel::RPC
