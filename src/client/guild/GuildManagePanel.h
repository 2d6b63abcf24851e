// The management tab of the guild screen: the applications and the members of the own guild.
#pragma once

#include "client/guild/GuildModel.h"
#include "ui/ScrollPanel.h"
#include "ui/Selection.h"

namespace zumel {

class TabStrip;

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
  TabStrip* pages_;
  Node *applyPage_, *managePage_;
  ScrollPanel<Value>*applyScroll_, *manageScroll_;
  Selection<Id> chosen_;
  Value manageData_;
};

}  // namespace zumel
