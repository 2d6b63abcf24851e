/*
 * Builds the roster's tabs and card pages and keeps them in step with the player's record. Changes
 * of the record reach updatePanelData, which rebuilds the cached lists when the order of the cards
 * may have moved and then redraws through selectPage. That method cuts the current tab's list into
 * pages for the scroll panel. Tabs count from 1, while lists_ is indexed from 0.
 */
#include "client/pet/PetListPanel.h"

#include "client/core/CurrencyBox.h"
#include "client/pet/PetRoster.h"
#include "client/pet/PetUpPanel.h"
#include "ui/Frames.h"
#include "ui/TabStrip.h"

namespace zumel {

PetListPanel::PetListPanel(Core& core, PetUpPanel& levelUp)
    : Panel(core, "PetListPanel", Reopen::Closes), levelUp_(levelUp) {
  addFullFrame({.title = "佣兵团"});
  tabs_ = &add<TabStrip>(TabStrip::Labels{"普通佣兵", "英雄佣兵", "神话佣兵"}).at(-340, 180);
  tabs_->onSelect([this](int tab) { selectPage(tab); });
  for (int tab = 1; tab <= PetRoster::tabs; ++tab) {
    anchor("button" + std::to_string(tab), tabs_->tab(tab));
  }
  add<CurrencyBox>(core, "petMoney").at(120, 180);
  anchor("collectBtn", add<Button>(ButtonLook::primary(), "佣兵收集")).at(350, 180).onTap([this] {
    openPetCollectPanel();
  });

  const auto pages =
      zumel::pagesOf<PetListCell>({860, 446}, TileLayout(pageCells, {860, 446}), *this);
  petContainer_ = &add<ScrollPanel<Page>>(Size{860, 446}, pages).paged().at(0, -70);
  anchor("petContainer", *petContainer_);

  // tabPages reads lists_ through at(), so the lists have to be filled before a tab is selected
  // below.
  buildLists();
  for (const EventConfig::Name container : {EventConfig::b_pet, EventConfig::b_battlePet}) {
    watch(container,
          [this, container](const Event& change) { updatePanelData(change, container); });
  }
  tabs_->select(1);
}

void PetListPanel::selectPage(int tab) {
  currentPage_ = tab;
  tabs_->setCurrent(tab);
  petContainer_->setData(tabPages(tab));
}

std::vector<PetListPanel::Page> PetListPanel::tabPages(int tab) const {
  // Tab 1 reads lists_[0]; a tab outside 1 to 3 makes at() throw.
  return cut(lists_.at(tab - 1), pageCells);
}

void PetListPanel::askForPetMoney() { askGoTo("佣兵值不足，前往获取佣兵值?", "BHPanel"); }

void PetListPanel::onClose() {
  core().screens.close("PetInfoPanel");
  showGuide(GuideConfig::trace3);
  showGuide(GuideConfig::trace7);
}

void PetListPanel::buildLists() {
  lists_.clear();
  for (int tab = 1; tab <= PetRoster::tabs; ++tab) {
    lists_.push_back(PetRoster::tabList(templates(), player(), tab));
  }
}

// A pet hired or let go, or a battle slot changed, moves cards; a pet's level only redraws them.
void PetListPanel::updatePanelData(const Event& change, std::string_view container) {
  const bool ofEntry = !change.slot.empty();
  // A null old value means that the entry is new, a null new value that it is gone.
  const bool filledOrEmptied = change.old.isNull() || change.value.isNull();
  if (filledOrEmptied || (ofEntry && container == EventConfig::b_battlePet)) buildLists();
  // A level that goes from 4 to 5 shows the popup with 5. A pet just hired has no old level to
  // compare with, so it shows none.
  if (ofEntry && container == EventConfig::b_pet && !filledOrEmptied &&
      change.value["level"].number() > change.old["level"].number()) {
    levelUp_.show(change.slot, change.value["level"].integer());
  }
  // The page is read before selectPage gives the scroll panel new data and is put back afterwards,
  // so that a change of the record does not move the player to another page.
  const int page = petContainer_->page();
  selectPage(currentPage_);
  petContainer_->setPage(page);
}

void PetListPanel::setTouches(bool on) {
  touchOff_ = !on;
  petContainer_->setTouchEnabled(on);
  core().events.dispatch(EventConfig::PTouch, {.value = on});
}

void PetListPanel::openPetCollectPanel() {
  close();
  core().screens.open("PetCollectPanel");
}

}  // namespace zumel
