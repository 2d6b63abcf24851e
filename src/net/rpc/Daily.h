// The request of the day's rollover.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline const Request<> dailyRefresh{"dailyRefresh"};

}  // namespace zumel::RPC
