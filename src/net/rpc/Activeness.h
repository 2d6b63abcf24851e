// The request of activeness.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline const Request<int> aliveBox{"aliveBox"};

}  // namespace zumel::RPC
