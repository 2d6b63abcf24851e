// The requests of the bag.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline const Request<std::string, int> sellItem{"sellItem"};
inline const Request<std::string> sortItem{"sortItem"};
inline const Request<int> useItem{"useItem"};
inline const Request<int> useItemAll{"useItemAll"};

}  // namespace zumel::RPC
