// The requests of gems.
#pragma once

#include "base/Id.h"
#include "net/Request.h"

namespace zumel::RPC {

inline const Request<int, int> gemOn{"gemOn"};
inline const Request<int, int> gemOff{"gemOff"};
// One int more than gemOn takes; as int is not omissible, a sender that leaves one out does not
// fit.
inline const Request<int, int, int> petGemOn{"petGemOn"};
inline const Request<int, int, int> petGemOff{"petGemOff"};
inline const Request<Id> gemCompose{"gemCompose"};

}  // namespace zumel::RPC
