// The requests and messages of the tutorial and of the level goals.
#pragma once

#include "base/Id.h"
#include "net/Request.h"

namespace zumel::RPC {

inline const Request<Id> guide{"guide"};
inline const Request<int> getRecordReward{"getRecordReward"};
inline const Request<> getGoalReward{"getGoalReward"};

// From the server.
inline const Message<Id> onFinishGuide{"onFinishGuide"};

}  // namespace zumel::RPC
