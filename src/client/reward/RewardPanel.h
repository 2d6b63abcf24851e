// The day's rewards, in two tabs: the activeness, and the login days. It keeps the tab that it last
// showed.
#pragma once

#include "client/core/Panel.h"

namespace zumel {

class AliveComp;
class FullPanel;
class ItemLogic;
class LoginRewardPanel;
class TabStrip;
class TooltipManager;

class RewardPanel : public Panel {
 public:
  RewardPanel(Core& core, ItemLogic& items, TooltipManager& tooltips);

  void selectPage(int tab);
  LoginRewardPanel& login() const { return *login_; }

 private:
  void onClose() override;

  TooltipManager& tooltips_;
  FullPanel* panel_;
  TabStrip* tabs_;
  AliveComp* daily_;
  LoginRewardPanel* login_;
};

}  // namespace zumel
