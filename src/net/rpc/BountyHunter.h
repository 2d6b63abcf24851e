// The requests of the bounty hunter.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline const Request<> bhBuy{"bhBuy"};
inline const Request<> bhGet{"bhGet"};
inline const Request<std::string> bhEnter{"bhEnter"};
inline const Request<std::string> bhGiveUp{"bhGiveUp"};

}  // namespace zumel::RPC
