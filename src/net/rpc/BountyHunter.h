// The requests of the bounty hunter.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline constexpr Request bhBuy{"bhBuy"};
inline constexpr Request bhGet{"bhGet"};
inline constexpr Request bhEnter{"bhEnter"};
inline constexpr Request bhGiveUp{"bhGiveUp"};

}  // namespace zumel::RPC
