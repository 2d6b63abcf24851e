// The messages that change the player's record.
#pragma once

#include "base/Id.h"
#include "net/Request.h"

namespace zumel::RPC {

// A field, or a [container, slot] pair, and its new value; nothing empties it.
inline const Message<Value, Value> onDataChange{"onDataChange"};
// Two slots that exchange their contents: each a bag's name and a slot.
inline const Message<Id, Id, Id, Id> swap{"swap"};
// Gains to show in a toast, as a reward list.
inline const Message<Value::List> onPropList{"onPropList"};

}  // namespace zumel::RPC
