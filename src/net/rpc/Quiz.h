// The request of the quiz.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline const Request<int, double> gameDoAnswer{"gameDoAnswer"};

}  // namespace zumel::RPC
