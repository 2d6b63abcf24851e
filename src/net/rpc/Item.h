// The requests of the bag.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline constexpr Request sellItem{"sellItem"};
inline constexpr Request sortItem{"sortItem"};
inline constexpr Request useItem{"useItem"};
inline constexpr Request useItemAll{"useItemAll"};

}  // namespace zumel::RPC
