// The requests of gems.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline constexpr Request gemOn{"gemOn"};
inline constexpr Request gemOff{"gemOff"};
inline constexpr Request petGemOn{"petGemOn"};
inline constexpr Request petGemOff{"petGemOff"};
inline constexpr Request gemCompose{"gemCompose"};

}  // namespace zumel::RPC
