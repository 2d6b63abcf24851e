// The requests of walking about a town and travelling between maps.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline constexpr Request move{"move"};
inline constexpr Request changeMap{"changeMap"};
inline constexpr Request changeScene{"changeScene"};

// The most characters that a client draws in a town, its own among them: the server tells it of
// no more others than that.
inline constexpr int maxView = 50;

}  // namespace zumel::RPC
