// The request and messages of the operation events.
#pragma once

#include "base/Id.h"
#include "net/Request.h"

namespace zumel::RPC {

inline const Request<Id, Id> getOpAward{"getOpAward"};

// From the server.
inline const Message<Value> onAct{"onAct"};

}  // namespace zumel::RPC
