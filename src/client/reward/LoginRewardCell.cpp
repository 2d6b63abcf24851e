/*
 * Draws one login day from the record that setData stores, and hands taps to the callback given at
 * construction. The selection mark compares the stored day with the shared selection, so it
 * depends on both.
 */
#include "client/reward/LoginRewardCell.h"

#include "engine/Sprite.h"
#include "ui/Pictures.h"

namespace zumel {

LoginRewardCell::LoginRewardCell(Core& core, const Selection<int>& chosen,
                                 std::function<void(int)> onSelect)
    : SlotCell(core.engine), Module(core), onSelect_(std::move(onSelect)) {
  day_ = &add<Sprite>().at(0, 118);
  box_ = &add<Sprite>().at(0, 10);
  label_ = &add<Sprite>().at(0, -110);
  mark_ = &add<SelectionMark>(uiPicture("reward", "back1"), cellSize, 20);
  // An empty slot answers nullopt, not 0, so that it cannot match a selection whose key is 0.
  mark_->follow<int>(chosen, [this]() -> std::optional<int> {
    return data_.index ? std::optional(data_.index) : std::nullopt;
  });
}

void LoginRewardCell::setData(const Record& day) {
  data_ = day;
  // The mark reads data_, so this must follow the assignment.
  mark_->refresh();
  setVisible(day.index);
  if (!day.index) return;
  day_->setImage(uiPicture("reward", day.index));
  setState(day.state);
}

// Also called alone once a claim is paid, so it keeps data_ in step with the picture.
void LoginRewardCell::setState(ClaimState state) {
  data_.state = state;
  const bool claimed = state == ClaimState::Claimed;
  box_->setImage(uiPicture("reward", claimed ? "openBox" : "closeBox"));
  // A day still to come shows a closed box and no label.
  if (state == ClaimState::NotYet) return label_->hideImage();
  label_->setImage(uiPicture("reward", claimed ? "hasGet" : "canGet"));
}

void LoginRewardCell::onTap() {
  if (data_.index) onSelect_(data_.index);
}

}  // namespace zumel
