// The requests of the shops.
#pragma once

#include "base/Id.h"
#include "net/Request.h"

namespace zumel::RPC {

inline const Request<Id> exchange{"exchange"};
inline const Request<int> exchangeMystery{"exchangeMystery"};
inline const Request<> refreshMystery{"refreshMystery"};

}  // namespace zumel::RPC
