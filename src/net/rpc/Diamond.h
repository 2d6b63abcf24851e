// The request of the free diamonds.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline const Request<> getDiamond{"getDiamond"};

}  // namespace zumel::RPC
