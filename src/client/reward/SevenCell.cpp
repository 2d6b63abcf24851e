#include "client/reward/SevenCell.h"

#include "client/item/ItemLogic.h"
#include "client/reward/EventNames.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Pictures.h"

namespace zumel {

SevenCell::SevenCell(Core& core, ItemLogic& items, TooltipManager& tooltips,
                     const Selection<int>& chosen, std::function<void(int)> onSelect)
    : SlotCell(core.engine), Module(core), items_(items), onSelect_(std::move(onSelect)) {
  dayImage_ = &add<Sprite>().at(-48, 58);
  item_ = &add<ItemInfoCell>(tooltips);
  item_->setPosition({8, 8});
  name_ = &add<Label>(18).outlined().at(0, -58);
  mark_ = &add<Sprite>().at(0, 8);
  chosenMark_ = &add<SelectionMark>(uiPicture("seven", "back1"), cellSize, 20);
  chosenMark_->follow<int>(
      chosen, [this]() -> std::optional<int> { return day_ ? std::optional(day_) : std::nullopt; });
}

void SevenCell::setData(const Record& day) {
  day_ = day;
  chosenMark_->refresh();
  setVisible(day);
  if (!day) return;
  dayImage_->setImage(uiPicture("seven", day));
  const Value::List& gift = items_.getItemTableData("seven" + std::to_string(day));
  const Row* first = gift.empty() ? nullptr : templates().get("Item", gift.front()["id"]);
  item_->setData(gift.empty() ? Value() : gift.front());
  name_->setText(first ? first->text("name") : "");
  if (first) name_->colored(ItemLogic::getColor(first->text("color")));
  setState();
}

void SevenCell::setState() {
  const int today = player().integer(EventConfig::sevenCount);
  const bool claimed =
      day_ < today || (day_ == today && player().number(EventConfig::sevenReward) == 1);
  claimed ? mark_->setImage(uiPicture("reward", "hasGet")) : mark_->hideImage();
}

void SevenCell::onTap() {
  if (day_) onSelect_(day_);
}

}  // namespace zumel
