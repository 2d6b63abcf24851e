// The guild requests of the screens, and what they ask of the record: whether the player has a
// guild and where he has applied. It takes guilds into the directory as they come.
#pragma once

#include "client/core/Module.h"
#include "client/guild/GuildManager.h"

namespace zumel {

class GuildLogic : public Module {
 public:
  GuildLogic(Core& core, GuildManager& guilds);

  // The name goes as typed; the world server judges it.
  void create(const std::string& name) const;
  void getOnlineData() const;

  bool hasGuild() const { return !player().text("guild").empty(); }
  bool isApplied(const Id& gid) const;
  bool isOwnGuild(const Id& gid) const;

  // Then `OnGuildData` with its id, and `OnGuildList`.
  void onGuildData(const Value& data);
  // Then `OnGuildList` once.
  void onGuildList(const Value::Map& dataList);

 private:
  GuildManager& guilds_;
};

}  // namespace zumel
