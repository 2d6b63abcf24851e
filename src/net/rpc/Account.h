// The requests and messages of logging in and creating a character, and of the server's own tests.
#pragma once

#include "base/Id.h"
#include "net/Request.h"

namespace zumel::RPC {

inline const Request<std::string, std::string> login{"login", Channel::World};
inline const Request<std::string, int> create{"create", Channel::World};
inline const Reserved<> getProperty{"getProperty"};
inline const Reserved<> testFunction{"testFunction"};

// From the server.
// A refusal or a notice, by message id.
inline const Message<Id> onMessage{"onMessage"};
inline const Message<> onCreate{"onCreate"};
// The whole record and the server's clock in seconds.
inline const Message<Value::Map, double> onEnterScene{"onEnterScene"};
inline const Message<> onCreatePlayer{"onCreatePlayer"};
inline const Message<Value> onPlayerData{"onPlayerData"};
// A patch of the client's scripts: its text, signature and version.
inline const Message<std::string, Value, Value> FIX{"FIX"};

}  // namespace zumel::RPC
