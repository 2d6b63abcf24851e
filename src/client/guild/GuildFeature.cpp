#include "client/guild/GuildFeature.h"

#include "client/guild/GuildPanel.h"

namespace zumel {

// The record is whole already, so the applications are gathered and the members asked for now.
GuildFeature::GuildFeature(Core& core, ChatModel& chat)
    : model(core, guilds), logic(core, guilds), service_(core, guilds, model, logic, chat) {
  model.setApplyDataList();
  logic.getOnlineData();
  core.screens.add<GuildPanel>("GuildPanel", *this);
  core.screens.add<GuildContributionPanel>("GuildContributionPanel");
  core.menuHandlers.add("openGuildPanel", [&core] { core.screens.open("GuildPanel"); });
}

}  // namespace zumel
