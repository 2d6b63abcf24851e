// The requests and messages of guilds.
#pragma once

#include "base/Id.h"
#include "net/Request.h"

namespace zumel::RPC {

// Each request here names Channel::World explicitly; the bag's requests, for one, name no channel,
// so a declaration copied from there lacks it.
inline const Request<std::string> createGuild{"createGuild", Channel::World};
inline const Request<> gOnline{"gOnline", Channel::World};
inline const Request<Id> applyGuild{"applyGuild", Channel::World};
inline const Request<Id> applyPass{"applyPass", Channel::World};
// Carries no argument, so unlike applyPass it cannot single out one Id.
inline const Request<> refuseAll{"refuseAll", Channel::World};
inline const Request<Id> guildKick{"guildKick", Channel::World};
inline const Request<Id> guildGive{"guildGive", Channel::World};

// From the server.
inline const Message<Value::Map> onGuildData{"onGuildData"};
inline const Message<Value::Map, Value> onGuildList{"onGuildList"};
inline const Message<Id, Value, Value> onGuildChange{"onGuildChange"};
// The small g is kept from the request gOnline, with "on" put before it unchanged.
inline const Message<Value::Map, Value::List> ongOnline{"ongOnline"};
inline const Message<bool, Value::Map> ongMember{"ongMember"};

}  // namespace zumel::RPC
