// The requests and messages of star souls.
#pragma once

#include "base/Id.h"
#include "net/Request.h"

namespace zumel::RPC {

inline const Request<int> getWain{"getWain"};
inline const Request<int> collectWain{"collectWain"};
inline const Request<int> wainOn{"wainOn"};
inline const Request<int> wainOff{"wainOff"};
inline const Request<Id, int> petWainOn{"petWainOn"};
inline const Request<Id, int> petWainOff{"petWainOff"};
inline const Request<> sellAllWain{"sellAllWain"};
inline const Request<int> sellWain{"sellWain"};
inline const Request<std::string, int> advanceWain{"advanceWain"};
inline const Request<> clearWainBag{"clearWainBag"};

// From the server.
inline const Message<std::string, Value> onWainAdvance{"onWainAdvance"};
// What the sold souls fetched.
inline const Message<double> onWainAllSell{"onWainAllSell"};

}  // namespace zumel::RPC
