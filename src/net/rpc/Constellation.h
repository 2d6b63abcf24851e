// The requests of the constellations.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline constexpr Request light{"light"};

}  // namespace zumel::RPC
