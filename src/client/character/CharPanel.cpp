/*
 * Builds the character sheet and switches between its views. The tab strip chooses between the
 * character page and the star soul page, while `showOnTheRight` chooses which of the bag, training
 * and detail views fills the right half of the former. Training and star souls come from
 * `SheetGuests`, whose functions are looked up at the moment of use, so they may be supplied after
 * the sheet is built.
 */
#include "client/character/CharPanel.h"

#include <cmath>

#include "base/NumberText.h"
#include "client/character/CharCell.h"
#include "client/character/DetailPanel.h"
#include "client/character/GuideSteps.h"
#include "client/character/PartyPager.h"
#include "client/core/EventNames.h"
#include "client/item/EventNames.h"
#include "client/item/ItemFeature.h"
#include "engine/Label.h"
#include "rules/LevelProgress.h"
#include "ui/Boxes.h"
#include "ui/Column.h"
#include "ui/Frames.h"
#include "ui/Page.h"
#include "ui/ProgressBar.h"
#include "ui/TabStrip.h"

namespace zumel {
namespace {

// The first level that may open the star soul tab: a player of level 27 is turned away, one of
// level 28 is let through.
constexpr int starSoulLevel = 28;
constexpr int bagPageSlots = 16;
constexpr int bagPageDots = 5;

Button& addButton(Node& parent, std::string caption, Point position, double width = 128) {
  return parent.add<NormalButton>(ButtonLook::plain(), Size{width, 48}, 22, std::move(caption))
      .at(position);
}

}  // namespace

CharPanel::CharPanel(Core& core, ItemFeature& items, const PropertyManager& properties,
                     const SheetGuests& guests, SheetMember& shown)
    : Panel(core, "CharPanel", Reopen::Closes, Cleanup::No), items_(items), guests_(guests) {
  // Inside the constructor the parameter `core` hides the method of that name, hence
  // `this->core()`.
  auto& frame = addFullFrame().onBack([this] {
    close();
    this->core().screens.open("CharSelectPanel");
  });

  // The tab callbacks use `characterPage_` and `starSoulPage_`, which are set only by the steps
  // after this one, so no tab may be selected before both exist. `openBag` comes last because it
  // touches all three views on the right.
  addTabs(frame);
  addCharacterPage(frame, properties, shown);
  starSoulPage_ = &frame.add<Group>();
  openBag();
}

void CharPanel::selectPage(Tab tab) { tabs_->select(tab); }

void CharPanel::openTrain() {
  // The check comes before the view changes, so a missing guest leaves the current view in place.
  if (!isAvailable(guests_.training != nullptr)) return;
  showOnTheRight(*training_);
  // The guest expects an empty node, so what it built on the last visit is removed first.
  training_->removeAllChildren();
  guests_.training(*training_);
  showGuide(GuideConfig::train);
}

void CharPanel::onClose() {
  items_.tooltips.hideAll();
  hideGuide();
  showGuide(GuideConfig::trace14);
}

void CharPanel::addTabs(Node& frame) {
  tabs_ = &frame.add<TabStrip>(CharBtnList).at(FullPanel::tabs);
  anchor("btn1", tabs_->tab(CharacterTab));
  anchor("btn2", tabs_->tab(StarSoulTab));

  tabs_->allow([this](int tab) {
    if (tab == CharacterTab) return true;
    // The level is judged before the guest: below the limit the player sees message 102, and from
    // the limit on a missing guest gives the message of `isAvailable`.
    if (player().level() >= starSoulLevel) return isAvailable(guests_.starSouls != nullptr);
    showMessage("102");
    return false;
  });
  tabs_->onSelect([this](int tab) {
    characterPage_->setVisible(tab == CharacterTab);
    // The star souls are built anew at each selection and removed when another tab is chosen.
    // Calling an empty `std::function` throws, so the call below relies on the `allow` callback
    // having refused the tab.
    starSoulPage_->removeAllChildren();
    if (tab == StarSoulTab) guests_.starSouls(*starSoulPage_);
  });
}

void CharPanel::addCharacterPage(Node& frame, const PropertyManager& properties,
                                 SheetMember& shown) {
  Node& page = *(characterPage_ = &frame.add<Group>());
  page.add<InnerBox>(Box::sunken, FullPanel::field).at(FullPanel::middle);

  page.add<PartyPager>(core(), rowsOf<CharCell>(items_, properties), shown).at(-213, 0);
  constexpr Point barPlace{-213, -217};
  progress_ =
      &page.add<ProgressBar>(skin("rideProgress"), skin("rideProgressBack"), 15, 400).at(barPlace);
  progressLabel_ = &page.add<Label>(16).outlined().at(barPlace);
  constexpr Across buttons{{-351, -258}, 138};
  addButton(page, "背包", buttons.place(0)).onTap([this] { openBag(); });
  anchor("trainBtn", addButton(page, "培养", buttons.place(1))).onTap([this] { openTrain(); });
  addButton(page, "详细", buttons.place(2)).onTap([this] { openDetail(); });

  auto& right = page.add<Group>().at(210, -25);
  right.add<InnerBox>(Box::strip, Size{416, 510});
  bag_ = &addBag(right);
  training_ = &right.add<Group>();
  detail_ = &right.add<DetailPanel>(properties, shown);

  // The watches report later changes only, so the bar is filled once by hand.
  updateExp();
  watch(EventConfig::exp, [this] { updateExp(); });
  watch(EventConfig::level, [this] { updateExp(); });
}

Node& CharPanel::addBag(Node& parent) {
  auto& bag = parent.add<Group>();
  auto& dots = bag.add<Page>(bagPageDots).at(0, -146);
  auto& pages =
      bag.add<ScrollPanel<SlotItems>>(Size{400, 400}, core().cells.get<SlotItems>("BagContainer"));
  // The tutorial's arrow reckons with the slots being here.
  pages.paged([&dots](int page) { dots.update(page); }).at(15, 72);

  const auto onItemUpdate = [this, &pages] {
    pages.setData(items_.logic.generateItemScrollDataList(bags::bag, bagPageSlots));
  };
  // The same function does the first fill and every later one, so the list is split into pages of
  // 16 slots in both cases.
  onItemUpdate();
  watch(EventConfig::b_bag, onItemUpdate);

  addButton(bag, "整理背包", {-92, -206}, 160).onTap([this] { items_.logic.sort(bags::bag); });
  addButton(bag, "神秘商店", {92, -206}, 160).onTap([this] {
    // Tested before closing, so that the sheet stays open when there is no such screen to go to.
    if (!isAvailable(core().screens.contains("MysteryPanel"))) return;
    close();
    core().screens.open("MysteryPanel");
  });
  return bag;
}

void CharPanel::showOnTheRight(Node& view) {
  // Views are compared by address, so exactly one stays visible as long as `view` is one of these
  // three.
  for (Node* each : {bag_, training_, detail_}) each->setVisible(each == &view);
}

void CharPanel::updateExp() {
  const auto exp = levelProgress(templates(), player());
  // Without a progress result the bar and its label keep what they last showed.
  if (!exp) return;
  // Both numbers are rounded down before use, so bar and label agree: a gain of 120.8 counts as
  // 120 in each.
  const double gained = std::floor(exp->gained), needed = std::floor(exp->needed);
  progress_->setProgress(gained, needed);
  progressLabel_->setText(numberText(gained) + '/' + numberText(needed));
}

bool CharPanel::isAvailable(bool present) const {
  if (!present) showMessage("999");
  return present;
}

}  // namespace zumel
