/*
 * Lets the player choose a worn equipment and shows its gems beside the gem bag. A tap on a worn
 * cell goes through reset() to the shared selection, whose change calls redraw(); that reads the
 * equipment afresh and fills the icon and the sockets. Changes to the equipment bags lead to
 * redraw() too, while the gem bag refreshes itself on its own event. The tab holds only a
 * reference to the selection, so its owner must outlive the tab.
 */
#include "client/growth/EquipGemPanel.h"

#include "client/character/MemberProfile.h"
#include "client/character/PartyPager.h"
#include "client/growth/EventNames.h"
#include "client/growth/GuideSteps.h"
#include "client/growth/WornSlot.h"
#include "client/item/ItemFeature.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Boxes.h"
#include "ui/Button.h"
#include "ui/Page.h"
#include "ui/Pictures.h"
#include "ui/UIConfig.h"

namespace zumel {
namespace {

constexpr int bagPageSlots = 16;
constexpr int bagPageDots = 7;

}  // namespace

GemEquipCell::GemEquipCell(TooltipManager& tooltips, EquipGemPanel& tab, int slot)
    : EquipCell(tooltips, slot),
      tab_(tab),
      mark_(add<SelectionMark>(skin("select"), Size{86, 86}, 20)) {
  // The mark asks for the cell's slot through a function, as the cell's data can change after
  // this.
  mark_.follow<PartySlot>(tab.chosen(), [this] { return wornSlot(data()); });
}

void GemEquipCell::setData(const SlotItem& slot) {
  EquipCell::setData(slot);
  // New data can put another slot in this cell without any change of the selection, so the mark
  // must be compared again.
  mark_.refresh();
}

void GemEquipCell::onTap() {
  const auto slot = wornSlot(data());
  // Tapping an empty slot clears the choice.
  tab_.reset(data().empty() ? std::nullopt : slot);
  if (!data().empty()) showGuide(GuideConfig::gem_click);
}

GemScrollCell::GemScrollCell(ItemFeature& items, EquipGemPanel& tab)
    : WornPage(tab.engine(), tab.core(), items, cellSize.width, 208, 105) {
  showIn(add<CellContainer<GemEquipCell>>(GemEquipLayout(), items.tooltips, tab).at(-5, 0));
}

EquipGemPanel::EquipGemPanel(Core& core, ItemFeature& items, Selection<PartySlot>& chosen)
    : NodeOf(core.engine), Module(core), items_(items), chosen_(chosen), shown_(core) {
  constexpr Point partyPlace{-212, 128}, equipPlace{-212, -130};
  add<InnerBox>(Box::strip, Size{420, 250}).at(partyPlace);
  auto& scroll = add<PartyPager>(core, rowsOf<GemScrollCell>(items, *this), shown_).at(partyPlace);
  core.anchors.add("EquipGemPanel.scroll", scroll);

  add<InnerBox>(Box::strip, Size{420, 250}).at(equipPlace);
  add<Sprite>(uiPicture("char", "strengthenBack1")).at(equipPlace);
  icon_ = &add<Sprite>().at(equipPlace).scaled(1.5);
  core.anchors.add("EquipGemPanel.icon", *icon_);
  gemContainer_ = &add<CellContainer<GemCell>>(GemLayout({320, 220}), items.tooltips);
  gemContainer_->autoBackground().at(-372, -240);
  core.anchors.add("EquipGemPanel.gemContainer", *gemContainer_,
                   [this](const Id& slot) { return gemContainer_->findCell(slot); });

  addBag(items);
  // The selection can already hold a choice when the tab is built, and no change would announce
  // it.
  redraw();
  // The two kinds of equipment report under separate events. Each is passed on with its kind, so
  // that only a change that concerns the chosen slot redraws.
  for (const bool ofPets : {false, true}) {
    watch(ofPets ? EventConfig::b_petEquip : EventConfig::b_equip,
          [this, ofPets](const Event& change) {
            if (changes(change, ofPets, chosen_.key())) redraw();
          });
  }
  keep(chosen.onChange([this] { redraw(); }));
}

void EquipGemPanel::addBag(ItemFeature& items) {
  add<InnerBox>(Box::strip, Size{400, 510}).at(212, 0);
  auto& dots = add<Page>(bagPageDots).at(212, -170);
  auto& bag =
      add<ScrollPanel<SlotItems>>(Size{400, 400}, core().cells.get<SlotItems>("BagContainer"));
  bag.paged([&dots](int page) { dots.update(page); }).at(227, 52);
  core().anchors.add("EquipGemPanel.gemBag", bag);
  core().anchors.add("EquipGemPanel.page", dots);

  // Called once directly for the first filling, then for each change of the gem bag. It captures
  // the panel by reference, which is a child of this tab.
  const auto onGemUpdate = [this, &bag] {
    bag.setData(items_.logic.generateItemScrollDataList(bags::gem, bagPageSlots));
  };
  onGemUpdate();
  watch(EventConfig::b_gem, onGemUpdate);

  add<NormalButton>(ButtonLook::plain(), Size{160, 48}, 22, "整理背包")
      .at(212, -218)
      .onTap([&items] { items.logic.sort(bags::gem); });
}

void EquipGemPanel::reset(std::optional<PartySlot> slot) { chosen_.select(slot); }

int EquipGemPanel::getPageIndex() const { return shown_.pageIndex(); }

// A slot that has been emptied ends the choice. The choice is of a battle slot, which keeps its
// equipment whoever stands in it, so a change of the party leaves it.
void EquipGemPanel::redraw() {
  const auto& slot = chosen_.key();
  // Without a choice, index 0 only gives the reference something to bind to; the next line does
  // not read the bag then.
  const BagType& bag = outfits::equipment.bag(slot ? slot->petIndex : 0);
  const SlotItem equip = slot ? items_.logic.slotAt(bag, slot->key(), slot->slot) : SlotItem{};
  // Once the constructor has subscribed, clearing calls redraw() again, now without a slot, and
  // that call blanks the view. During construction there is nothing to blank yet.
  if (slot && equip.empty()) return chosen_.clear();

  const Row* item = equip.empty() ? nullptr : templates().get("Item", equip.id());
  // The sprite is reused, so without an item the last equipment's picture must be hidden.
  item ? icon_->setImage(ItemLogic::getIcon(*item)) : icon_->hideImage();
  gemContainer_->setDataList(equip.empty() ? SlotItems{}
                                           : ItemLogic::generateEquipGemDataList(equip));
}

}  // namespace zumel
