#include "client/reward/RewardPanel.h"

#include "client/item/TooltipManager.h"
#include "client/reward/AliveComp.h"
#include "client/reward/LoginRewardPanel.h"
#include "ui/Frames.h"
#include "ui/TabStrip.h"

namespace zumel {
namespace {

const TabStrip::Labels pages{"日常奖励", "登陆奖励"};

}  // namespace

RewardPanel::RewardPanel(Core& core, ItemLogic& items, TooltipManager& tooltips)
    : Panel(core, "RewardPanel", Reopen::Closes, Cleanup::No), tooltips_(tooltips) {
  panel_ = &addFullFrame();  // Untitled until a tab is chosen.
  tabs_ = &add<TabStrip>(pages, Point{135, 0}).at(-350, 275);
  tabs_->onSelect([this](int tab) { selectPage(tab); });
  anchor("btn1", tabs_->tab(1));
  anchor("btn2", tabs_->tab(2));
  daily_ = &add<AliveComp>(core);
  login_ = &add<LoginRewardPanel>(core, items, tooltips);
  login_->setVisible(false);
}

// The login page is drawn anew from the record only here, at the start, and by the server's answer.
void RewardPanel::selectPage(int tab) {
  tabs_->setCurrent(tab);
  panel_->removeTitle();
  panel_->setTitle(pages.at(tab - 1));
  daily_->setVisible(tab == 1);
  login_->setVisible(tab == 2);
  if (tab == 2) login_->reset();
}

void RewardPanel::onClose() { tooltips_.hideAll(); }

}  // namespace zumel
