// The guild screen: founding, the own guild, its management and the ranked list, one tab each.
// The same button opens and closes it; it shows the tab last chosen, as that was last set up.
// The tabs are built with it, and follow the guild's events from then on, also while hidden.
#pragma once

#include "client/core/Panel.h"
#include "client/guild/GuildCreatePanel.h"
#include "client/guild/GuildInfoPanel.h"
#include "client/guild/GuildListPanel.h"
#include "client/guild/GuildManagePanel.h"

namespace zumel {

class Button;
class FullPanel;
class Label;
class GuildFeature;

class GuildPanel : public Panel {
 public:
  GuildPanel(Core& core, GuildFeature& guilds);

  // The own guild shows only if the player has one at the moment of choosing, and the management
  // only to its leader; anyone else reads why, and the way on.
  void selectPage(int index);
  int currentPage() const { return currentPage_; }

 private:
  const GuildLogic& logic_;
  FullPanel* frame_;
  TabStrip* tabs_;
  std::array<Node*, 4> pages_;
  Node* closed_;
  Label* closedLine_;
  Button* closedWay_;
  int currentPage_ = 1;
};

// Three blessings that as yet only say which was chosen.
class GuildContributionPanel : public Panel {
 public:
  explicit GuildContributionPanel(Core& core);

  void contribute(int index) const;
};

}  // namespace zumel
