// The request of VIP.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline constexpr Request vipAward{"vipAward"};

}  // namespace zumel::RPC
