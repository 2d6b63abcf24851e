// The requests of the arena ladder.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline constexpr Request getLadderData{"getLadderData"};
inline constexpr Request ladderChallenge{"ladderChallenge"};
inline constexpr Request ladderBuy{"ladderBuy"};
inline constexpr Request getLadderJL{"getLadderJL"};

}  // namespace zumel::RPC
