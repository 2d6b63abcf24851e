// The requests of the training seats.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline constexpr Request getSeat{"getSeat", Channel::World};
inline constexpr Request getSeatData{"getSeatData", Channel::World};
inline constexpr Request getSeatReward{"getSeatReward", Channel::World};
inline constexpr Request seatShield{"seatShield", Channel::World};

}  // namespace zumel::RPC
