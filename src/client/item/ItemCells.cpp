/*
 * Draws an item's icon and count in a slot and passes a tap on to the tooltips. setData stores the
 * slot and shows or hides its content; onTap later hands that stored slot over.
 */
#include "client/item/ItemCells.h"

#include "client/item/ItemLogic.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace zumel {

IconSlot::IconSlot(TooltipManager& tooltips, const Style& style)
    : SlotCell(tooltips.core().engine),
      Module(tooltips.core()),
      tooltips_(tooltips),
      style_(style),
      content_(add<Group>().hidden().at(style.iconAt)) {
  if (style.picture.empty()) {
    // This frame belongs to the content and vanishes with the item; a style's own picture hangs on
    // the cell and stays.
    content_.add<Sprite>(backgroundImage);
  } else {
    add<Sprite>(style.picture).z(-1);
  }
  icon_ = &content_.add<Sprite>();
  count_ = &content_.add<Label>(16).outlined().anchored(1, 0).at(28, -30);
}

void IconSlot::setData(const SlotItem& slot) {
  if (slot == data_) return;
  data_ = slot;
  const Row* item = slot.empty() ? nullptr : templates().get("Item", slot.id());
  content_.setVisible(item);
  if (!item) return;
  icon_->setImage(ItemLogic::getIcon(*item));
  // A single item shows no number: 5 gives "5", while 1 or a missing count gives an empty text.
  count_->setText(slot.item["num"].number() > 1 ? slot.item["num"].text() : "");
}

void IconSlot::onTap() {
  // The tutorial step is raised only if a tooltip really opened.
  if (tooltips_.show(style_.place, data_) && style_.step) showGuide(*style_.step);
}

RewardStrip::ItemSlot rewardSlots(TooltipManager& tooltips) {
  return [&tooltips](Node& strip, const Reward& reward) {
    auto slot = strip.make<ItemInfoCell>(tooltips);
    slot->setData(reward.asItem());
    return slot;
  };
}

RewardStrip::Look framedSlots(int slots, int perRow) {
  return {.slots = slots, .perRow = perRow, .background = IconSlot::backgroundImage};
}

}  // namespace zumel
