// The request of VIP.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline const Request<int> vipAward{"vipAward"};

}  // namespace zumel::RPC
