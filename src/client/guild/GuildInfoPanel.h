// The my-guild tab of the guild screen: the own guild's values, its notice board and members.
#pragma once

#include "client/guild/GuildModel.h"
#include "ui/ScrollPanel.h"

namespace zumel {

class CaptionValue;

// The own guild's values and the blessing button above, the notice board and members below.
class GuildInfoPanel : public NodeOf<GuildInfoPanel>, public Module {
 public:
  GuildInfoPanel(Core& core, GuildModel& model);

  void updateGuildData();
  void updateGuildMember();

 private:
  void onGuildMember(const Event& change);
  void onOwnerChange();

  GuildModel& model_;
  CaptionValue *nameLabel_, *levelLabel_, *numLabel_, *leaderLabel_, *expLabel_, *contriLabel_;
  ScrollPanel<Value>* scroll_;
};

}  // namespace zumel
