// The requests of the shops.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline constexpr Request exchange{"exchange"};
inline constexpr Request exchangeMystery{"exchangeMystery"};
inline constexpr Request refreshMystery{"refreshMystery"};

}  // namespace zumel::RPC
