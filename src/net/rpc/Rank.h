// The requests of the rankings.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline constexpr Request getRankData{"getRankData"};
inline constexpr Request getRank{"getRank"};

}  // namespace zumel::RPC
