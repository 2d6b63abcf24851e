// The requests and messages of the mount.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline const Request<std::string> trainRide{"trainRide"};

// From the server.
inline const Message<> onRideCrit{"onRideCrit"};
inline const Message<double> onRideTrain{"onRideTrain"};

}  // namespace zumel::RPC
