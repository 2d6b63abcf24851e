// The guild list tab of the guild screen: every known guild, ranked by experience.
#pragma once

#include "client/guild/GuildLogic.h"
#include "ui/ScrollPanel.h"

namespace zumel {

// Every known guild, rank 1 at the top.
class GuildListPanel : public NodeOf<GuildListPanel>, public Module {
 public:
  GuildListPanel(Core& core, GuildManager& guilds, const GuildLogic& logic);

  void onGuildData();

 private:
  GuildManager& guilds_;
  ScrollPanel<Value>* scroll_;
};

}  // namespace zumel
