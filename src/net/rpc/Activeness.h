// The request of activeness.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline constexpr Request aliveBox{"aliveBox"};

}  // namespace zumel::RPC
