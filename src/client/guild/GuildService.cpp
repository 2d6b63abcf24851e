/*
 * Receives the guild messages of the server and passes them to the logic, the model and the chat.
 * Whole records go into the directory through GuildLogic, while single changes are written
 * straight into the stored guild and told as events.
 */
#include "client/guild/GuildService.h"

#include "base/Log.h"
#include "client/guild/EventNames.h"
#include "net/rpc/Guild.h"

namespace zumel {

GuildService::GuildService(Core& core, GuildManager& guilds, GuildModel& model, GuildLogic& logic,
                           ChatModel& chat)
    : Module(core), guilds_(guilds), model_(model), logic_(logic) {
  handle(RPC::onGuildData, [this](const Value::Map& data) { logic_.onGuildData(Value(data)); });
  handle(RPC::onGuildList, [this](const Value::Map& dataList, const Value& own) {
    logic_.onGuildList(dataList);
    if (!own.isMap()) return;
    // The own record must be in the directory first, because setApplyDataList reads the applicants
    // from there. Without an own guild the message ends at the check above.
    logic_.onGuildData(own);
    model_.setApplyDataList();
  });
  handle(RPC::onGuildChange, [this](const Id& gid, const Value& key, const Value& value) {
    onGuildChange(gid, key, value);
  });
  handle(RPC::ongOnline, [this, &chat](const Value::Map& online, const Value::List& members) {
    chat.setOnlineFriends(ChatLogic::GUILD, online);
    model_.setOnlineMembers(online, members);
  });
  handle(RPC::ongMember, [this](bool online, const Value::Map& member) {
    model_.addMember(online, Value(member));
  });
  keep(chat.presence.connect(
      [this](const Id& id, bool on) { on ? model_.online(id) : model_.offline(id); }));
}

void GuildService::onGuildChange(const Id& gid, const Value& key, const Value& value) {
  Guild* guild = guilds_.get(gid);
  if (!guild) return;  // Nothing to change; the guild comes whole when it matters.
  if (key.isList() && key.size() != 2) return logPrint("onGuildChange key error", key.describe());
  // The old value is read before set overwrites it, as the event carries both.
  const Value old = guild->get(key);
  guild->set(key, value);
  if (!logic_.isOwnGuild(gid)) return core().events.dispatch(EventConfig::OnGuildList);
  const bool pair = key.isList();
  const std::string field = pair ? key.at(0).text() : key.text();
  // A plain key "num" is sent as "Gnum" with an empty slot. A pair such as "b_member" and "p7" is
  // sent as "Gb_member" with slot "p7".
  core().events.dispatch("G" + field,
                         {.value = value, .old = old, .slot = pair ? key.at(1).text() : Id()});
}

}  // namespace zumel
