// The requests and messages of friends.
#pragma once

#include "base/Id.h"
#include "net/Request.h"

namespace zumel::RPC {

inline const Request<Id> addFriend{"addFriend", Channel::World};
inline const Request<Id> removeFriend{"removeFriend", Channel::World};
inline const Request<> fOnline{"fOnline", Channel::World};

// From the server.
inline const Message<Value::Map> onfOnline{"onfOnline"};
inline const Message<Value, int> onAddFriend{"onAddFriend"};
inline const Message<Id, int> onDelFriend{"onDelFriend"};
inline const Message<Value> onGetCharData{"onGetCharData"};

}  // namespace zumel::RPC
