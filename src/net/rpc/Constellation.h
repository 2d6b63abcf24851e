// The requests of the constellations.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline const Request<int> light{"light"};

}  // namespace zumel::RPC
