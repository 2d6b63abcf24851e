// The requests of star souls.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline constexpr Request getWain{"getWain"};
inline constexpr Request collectWain{"collectWain"};
inline constexpr Request wainOn{"wainOn"};
inline constexpr Request wainOff{"wainOff"};
inline constexpr Request petWainOn{"petWainOn"};
inline constexpr Request petWainOff{"petWainOff"};
inline constexpr Request sellAllWain{"sellAllWain"};
inline constexpr Request sellWain{"sellWain"};
inline constexpr Request advanceWain{"advanceWain"};
inline constexpr Request clearWainBag{"clearWainBag"};

}  // namespace zumel::RPC
