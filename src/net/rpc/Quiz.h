// The request of the quiz.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline constexpr Request gameDoAnswer{"gameDoAnswer"};

}  // namespace zumel::RPC
