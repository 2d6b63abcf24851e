// The request of the banquet.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline constexpr Request getParty{"getParty"};

}  // namespace zumel::RPC
