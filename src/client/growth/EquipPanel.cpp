/*
 * Builds a screen of three sibling pages under one tab strip and shows one page at a time. The
 * strengthening and advance pages share the highlight kept here, while the gem page works on a
 * choice passed in from outside, so that choice must outlive the screen. A tap on a tab and a call
 * from outside both end in selectPage, which also raises the tutorial steps.
 */
#include "client/growth/EquipPanel.h"

#include "client/growth/EquipCreatePanel.h"
#include "client/growth/EquipGemPanel.h"
#include "client/growth/EquipStrengthenPanel.h"
#include "client/growth/GuideSteps.h"
#include "client/item/ItemFeature.h"
#include "ui/Frames.h"
#include "ui/TabStrip.h"

namespace zumel {
namespace {

constexpr int wybqResources = 2;

}  // namespace

EquipPanel::EquipPanel(Core& core, ItemFeature& items, Selection<PartySlot>& gemChoice)
    : Panel(core, "EquipPanel", Reopen::Closes, Cleanup::No) {
  auto& frame = addFullFrame();
  tabs_ = &frame.add<TabStrip>(TabStrip::Labels{"强化", "进阶", "镶嵌"}).at(FullPanel::tabs);
  for (int tab = StrengthenTab; tab <= GemTab; ++tab) {
    anchor("btn" + std::to_string(tab), tabs_->tab(tab));
  }
  tabs_->onSelect([this](int tab) { selectPage(tab); });

  auto& page = frame.add<Group>().at(FullPanel::middle);
  // Views must be added in the order of the Tab enum, since selectPage matches them by position
  // alone.
  const auto addView = [this](Node& view, const std::string& name) {
    views_.push_back(&view);
    this->core().anchors.add(name, view);
  };
  auto& strengthen = page.add<EquipStrengthenPanel>(core, items, highlight_, *this);
  addView(strengthen, strengthen.name());
  auto& create = page.add<EquipCreatePanel>(core, items, highlight_);
  addView(create, create.name());
  addView(page.add<EquipGemPanel>(core, items, gemChoice), "EquipGemPanel");
  selectPage(StrengthenTab);
}

void EquipPanel::selectPage(int tab) {
  tabs_->setCurrent(tab);
  // The counter starts at 1, as the tabs do: for tab 2 the views compare as 1, 2, 3 and just the
  // second is shown.
  for (int each = StrengthenTab; Node * view : views_) view->setVisible(each++ == tab);
  if (tab == CreateTab) showGuide(GuideConfig::equip_select2);
  if (tab == GemTab) showGuide(GuideConfig::gemEquip_select);
}

int EquipPanel::currentIndex() const { return tabs_->current(); }

void EquipPanel::askForGold() { askGoTo("金币不足，是否去获取金币", "WybqPanel", wybqResources); }

void EquipPanel::onClose() {
  for (const auto step : {GuideConfig::trace5, GuideConfig::trace9, GuideConfig::trace12}) {
    showGuide(step);
  }
}

}  // namespace zumel
