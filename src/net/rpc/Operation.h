// The request of the operation events.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline constexpr Request getOpAward{"getOpAward"};

}  // namespace zumel::RPC
