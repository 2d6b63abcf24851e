// The request of the banquet.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline const Request<> getParty{"getParty"};

}  // namespace zumel::RPC
