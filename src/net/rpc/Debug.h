// The requests and messages of the game master's scripts.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

// A script's text, run on the scene or the world side. Only an operator's account may.
inline const Request<Value> gmCall{"gmCall"};
inline const Request<Value> gmWorldCall{"gmWorldCall"};

// From the server: what the script gave, or why it gave nothing.
inline const Message<Value, Value> onDebug{"onDebug"};

}  // namespace zumel::RPC
