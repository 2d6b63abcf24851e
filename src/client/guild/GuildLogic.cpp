/*
 * Sends the player's guild requests, answers from his record how he stands to a guild, and puts
 * arriving guild records into the directory before it tells the screens.
 */
#include "client/guild/GuildLogic.h"

#include <ranges>

#include "client/guild/EventNames.h"
#include "net/rpc/Guild.h"

namespace zumel {

GuildLogic::GuildLogic(Core& core, GuildManager& guilds) : Module(core), guilds_(guilds) {}

void GuildLogic::create(const std::string& name) const { request(RPC::createGuild, name); }
void GuildLogic::getOnlineData() const { request(RPC::gOnline); }

bool GuildLogic::isApplied(const Id& gid) const { return player().get("b_gapply")[gid].truthy(); }

// Without a guild the player's text is empty and would equal an empty gid, so hasGuild is asked
// first.
bool GuildLogic::isOwnGuild(const Id& gid) const {
  return hasGuild() && player().text("guild") == gid;
}

void GuildLogic::onGuildData(const Value& data) {
  const Id gid = data["id"].text();
  if (gid.empty()) return;
  guilds_.take(data);
  core().events.dispatch(EventConfig::OnGuildData, {gid});
  core().events.dispatch(EventConfig::OnGuildList);
}

// Entries that are no map or have no id are passed over. Guilds that the list does not name stay
// in the directory.
void GuildLogic::onGuildList(const Value::Map& dataList) {
  for (const Value& data : dataList | std::views::values) {
    if (data.isMap() && !data["id"].text().empty()) guilds_.take(data);
  }
  core().events.dispatch(EventConfig::OnGuildList);
}

}  // namespace zumel
