// The requests and messages of the login and seven-day rewards.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline const Request<int> getLoginReward{"getLoginReward"};
inline const Request<int> getSevenReward{"getSevenReward"};

// From the server.
inline const Message<> onGetLoginReward{"onGetLoginReward"};
inline const Message<> onGetSevenReward{"onGetSevenReward"};

}  // namespace zumel::RPC
