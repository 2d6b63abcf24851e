// The requests of guilds.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline constexpr Request createGuild{"createGuild", Channel::World};
inline constexpr Request gOnline{"gOnline", Channel::World};
inline constexpr Request applyGuild{"applyGuild", Channel::World};
inline constexpr Request applyPass{"applyPass", Channel::World};
inline constexpr Request refuseAll{"refuseAll", Channel::World};
inline constexpr Request guildKick{"guildKick", Channel::World};
inline constexpr Request guildGive{"guildGive", Channel::World};

}  // namespace zumel::RPC
