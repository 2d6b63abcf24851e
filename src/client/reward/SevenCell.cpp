/*
 * Draws one day of the first week with the first item of its gift, and hands taps to the callback.
 * setData stores the day and redraws the card; setState redraws only the claimed mark, which it
 * reads anew from the record, so it can also run alone after a claim.
 */
#include "client/reward/SevenCell.h"

#include "client/item/ItemLogic.h"
#include "client/reward/GiftDays.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Pictures.h"

namespace zumel {

SevenCell::SevenCell(Core& core, ItemLogic& items, TooltipManager& tooltips,
                     const Selection<int>& chosen, std::function<void(int)> onSelect)
    : SlotCell(core.engine), Module(core), items_(items), onSelect_(std::move(onSelect)) {
  dayImage_ = &add<Sprite>().at(-48, 58);
  // The strip's first slot stands at the card's (8, 8).
  item_ = &add<RewardStrip>(rewardSlots(tooltips), RewardStrip::Look{.slots = 1}).at(-34, -34);
  // The strip takes no touches, which leaves them to the card under it.
  item_->setTouchEnabled(false);
  name_ = &add<Label>(18).outlined().at(0, -58);
  mark_ = &add<Sprite>().at(0, 8);
  chosenMark_ = &add<SelectionMark>(uiPicture("seven", "back1"), cellSize, 20);
  // Day 0 becomes nullopt, so an empty slot is never marked, even if the selected key is 0.
  chosenMark_->follow<int>(
      chosen, [this]() -> std::optional<int> { return day_ ? std::optional(day_) : std::nullopt; });
}

void SevenCell::setData(const Record& day) {
  day_ = day;
  // The mark's callback reads day_, so the refresh must follow the assignment.
  chosenMark_->refresh();
  setVisible(day);
  if (!day) return;
  dayImage_->setImage(uiPicture("seven", day));
  item_->setRewards(readRewards(items_.getItemTableData("seven" + std::to_string(day))));
  // The size is checked first because front() on an empty list is undefined.
  const Row* first = item_->size() ? templates().get("Item", item_->shown().front().item) : nullptr;
  name_->setText(first ? first->text("name") : "");
  // Without an item the text is empty, so the old colour does not show.
  if (first) name_->colored(ItemLogic::getColor(first->text("color")));
  setState();
}

void SevenCell::setState() {
  sevenDayState(player(), day_) == ClaimState::Claimed
      ? mark_->setImage(uiPicture("reward", "hasGet"))
      : mark_->hideImage();
}

void SevenCell::onTap() {
  if (day_) onSelect_(day_);
}

}  // namespace zumel
