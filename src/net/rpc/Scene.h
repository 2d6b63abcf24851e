// The requests and messages of walking about a town and travelling between maps.
#pragma once

#include "base/Id.h"
#include "net/Request.h"

namespace zumel::RPC {

inline const Request<double, double> move{"move"};
inline const Request<Id> changeMap{"changeMap"};
inline const Reserved<> changeScene{"changeScene"};

// From the server.
inline const Message<Value::Map> onChangeScene{"onChangeScene"};
inline const Message<Value::Map> onCharEnter{"onCharEnter"};
inline const Message<Value::List> onCharData{"onCharData"};
inline const Message<Id> onCharLeave{"onCharLeave"};
inline const Message<Id, double, double> onCharMove{"onCharMove"};
// The moves of many characters at once, by id.
inline const Message<Value::Map> m{"m"};
inline const Message<Id, int> onLevelUp{"onLevelUp"};
inline const Message<Id, Value::Map> onProperty{"onProperty"};

}  // namespace zumel::RPC
