// The guild list tab of the guild screen: every known guild, ranked by experience.
#pragma once

#include <functional>

#include "client/guild/GuildLogic.h"
#include "ui/ScrollPanel.h"

namespace zumel {

// Every known guild, rank 1 at the top. With none yet, it says so, and `toCreate` leads a player
// without a guild to found the first.
class GuildListPanel : public NodeOf<GuildListPanel>, public Module {
 public:
  GuildListPanel(Core& core, GuildManager& guilds, const GuildLogic& logic,
                 std::function<void()> toCreate);

  void onGuildData();

 private:
  GuildManager& guilds_;
  const GuildLogic& logic_;
  ScrollPanel<Value>* scroll_;
  Node* none_;
  Node* createWay_;
  Id applying_;
};

}  // namespace zumel
