// The guild messages of the world server, and the chat's word of who comes and goes, which marks
// the own guild's members.
#pragma once

#include "client/chat/ChatModel.h"
#include "client/guild/GuildLogic.h"
#include "client/guild/GuildModel.h"

namespace zumel {

class GuildService : public Module {
 public:
  GuildService(Core& core, GuildManager& guilds, GuildModel& model, GuildLogic& logic,
               ChatModel& chat);

 private:
  void onGuildChange(const Id& gid, const Value& key, const Value& value);

  GuildManager& guilds_;
  GuildModel& model_;
  GuildLogic& logic_;
};

}  // namespace zumel
