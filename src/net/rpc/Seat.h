// The requests and messages of the training seats.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline const Request<std::string> getSeat{"getSeat", Channel::World};
inline const Request<> getSeatData{"getSeatData", Channel::World};
inline const Request<> getSeatReward{"getSeatReward", Channel::World};
inline const Reserved<> seatShield{"seatShield", Channel::World};

// From the server.
inline const Message<Value> onSeatData{"onSeatData"};
inline const Message<Value::List> onSeat{"onSeat"};

}  // namespace zumel::RPC
