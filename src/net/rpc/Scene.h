// The requests of walking about a town and travelling between maps.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline constexpr Request move{"move"};
inline constexpr Request changeMap{"changeMap"};
inline constexpr Request changeScene{"changeScene"};

}  // namespace zumel::RPC
