// The four tabs of the guild screen. Each is built once with the screen and follows the guild's
// events from then on, also while it is hidden or the screen is closed.
#pragma once

#include "client/guild/GuildCells.h"
#include "client/guild/GuildLogic.h"
#include "ui/ScrollPanel.h"

namespace zumel {

class CaptionValue;
class TextField;

// The name box, the rules of founding as text, and "创建". The client judges none of them.
class GuildCreatePanel : public NodeOf<GuildCreatePanel>, public Module {
 public:
  GuildCreatePanel(Core& core, const GuildLogic& logic);

  TextField& guildName() const { return *guildName_; }
  // An empty or all blank name sends nothing; any other goes as typed.
  void create();

 private:
  const GuildLogic& logic_;
  TextField* guildName_;
};

// The own guild's values and the blessing button above, the notice board and members below.
class GuildInfoPanel : public NodeOf<GuildInfoPanel>, public Module {
 public:
  GuildInfoPanel(Core& core, GuildModel& model);

  void updateGuildData();
  void updateGuildMember();

 private:
  GuildModel& model_;
  CaptionValue *nameLabel_, *levelLabel_, *numLabel_, *leaderLabel_, *expLabel_, *contriLabel_;
  ScrollPanel<Value>* scroll_;
};

// Applications on one page, members on the other; only the server says who may do what.
class GuildManagePanel : public NodeOf<GuildManagePanel>, public Module {
 public:
  GuildManagePanel(Core& core, GuildModel& model);

  void selectPage(int index);
  int currentPage() const { return currentPage_; }
  void updateApplyData();
  void updateManageData();
  void setManageData(const Value& member);
  const Value& getManageData() const { return manageData_; }
  void ignoreAll() const;
  void kick();
  void trans() const;

 private:
  Node& buildApplyPage();
  Node& buildManagePage();

  GuildModel& model_;
  int currentPage_ = 1;
  class TabStrip* pages_;
  Node *applyPage_, *managePage_;
  ScrollPanel<Value>*applyScroll_, *manageScroll_;
  Selection<Id> chosen_;
  Value manageData_;
};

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
