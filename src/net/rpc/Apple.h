// The requests of the golden apples.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline const Request<> appleGold{"appleGold"};
inline const Request<> appleGoldMulti{"appleGoldMulti"};

}  // namespace zumel::RPC
