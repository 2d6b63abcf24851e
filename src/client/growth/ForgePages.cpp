/*
 * Draws one party member's worn slots as tappable cells and reports taps to the ForgeTab that owns
 * the page. A cell keeps only its slot record; the choice lives in the tab and the mark follows
 * the shared highlight.
 */
#include "client/growth/ForgePages.h"

#include "client/character/MemberProfile.h"
#include "client/growth/EventNames.h"
#include "client/growth/ForgeTab.h"
#include "client/growth/WornSlot.h"
#include "client/item/ItemFeature.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "rules/Bags.h"
#include "ui/Pictures.h"
#include "ui/Selection.h"

namespace zumel {
namespace {

constexpr Point iconPlace{0, 12};
constexpr const char* slotNames[] = {"武器", "头盔", "护手", "衣服",
                                     "护腿", "鞋子", "项链", "戒指"};

}  // namespace

StrengthenEquipCell::StrengthenEquipCell(ForgeTab& tab, int slot)
    : SlotCell(tab.engine()),
      Module(tab.core()),
      tab_(tab),
      icon_(add<Sprite>().at(iconPlace)),
      mark_(add<SelectionMark>(skin("select"), cellSize, 20)) {
  add<Sprite>(uiPicture("item", slot)).at(iconPlace).z(-1);
  // Slots count from 1, and the remainder wraps the names: slot 8 reads the last one, slot 9 the
  // first again.
  add<Label>(18, slotNames[(slot - 1) % std::size(slotNames)]).outlined().at(0, -50);
  // The mark compares the tab as well as the slot, so the same slot drawn in the other tab stays
  // unmarked.
  mark_.follow<ForgeMark>(tab.highlight(), [this]() -> std::optional<ForgeMark> {
    if (const auto slot = partySlot()) return ForgeMark{&tab_, *slot};
    return std::nullopt;
  });
}

void StrengthenEquipCell::setData(const SlotItem& slot) {
  if (slot == data_) return;
  data_ = slot;
  const Row* item = slot.empty() ? nullptr : templates().get("Item", slot.id());
  item ? icon_.setImage(ItemLogic::getIcon(*item)) : icon_.hideImage();
  // The highlight itself has not changed, but this cell may now stand for another member's slot,
  // so its mark must be judged again.
  mark_.refresh();
}

void StrengthenEquipCell::onTap() {
  if (const auto slot = partySlot(); slot && !data_.empty()) tab_.select(*slot);
}

std::optional<PartySlot> StrengthenEquipCell::partySlot() const { return wornSlot(data_); }

EquipStrengthenCell::EquipStrengthenCell(ItemFeature& items, ForgeTab& tab)
    : WornPage(tab.engine(), tab.core(), items, cellSize.width, 478, 255) {
  showIn(add<CellContainer<StrengthenEquipCell>>(StrengthenEquipLayout(), tab).at(20, 0))
      .autoBackground();
}

}  // namespace zumel
