// Guilds: the directory of guilds, the own guild's members and applications, and the guild
// screen with its four tabs.
#pragma once

#include "client/guild/GuildService.h"

namespace zumel {

class GuildFeature {
 public:
  GuildFeature(Core& core, ChatModel& chat);

  GuildManager guilds;
  GuildModel model;
  GuildLogic logic;

 private:
  GuildService service_;
};

}  // namespace zumel
