// The requests and messages of chat.
#pragma once

#include "base/Id.h"
#include "net/Request.h"

namespace zumel::RPC {

inline const Request<int, std::string> talk{"talk", Channel::World};
inline const Request<Id, std::string> talkTo{"talkTo", Channel::World};

// From the server.
// A friend or a member of the guild has come online.
inline const Message<Value::Map> ON{"ON"};
inline const Message<Id> OFF{"OFF"};
inline const Message<Value::List> onTalk{"onTalk"};
inline const Message<Value::Map, std::string> onTalkTo{"onTalkTo"};
inline const Message<Id, std::string> onTalkToReply{"onTalkToReply"};
inline const Message<std::string, Value> worldMsg{"worldMsg"};
inline const Message<std::string> notice{"notice"};

}  // namespace zumel::RPC
