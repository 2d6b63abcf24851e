#include "client/operation/OpCell.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/UIConfig.h"

namespace zumel {

OpCell::OpCell(Core& core, const Selection<const OpEvent*>& chosen,
               std::function<void(OpEvent&)> onSelect)
    : SlotCell(core.engine), Module(core), onSelect_(std::move(onSelect)) {
  tab_ = &add<Group>().hidden();
  tab_->add<Sprite>(backgroundImage);
  mark_ = &tab_->add<SelectionMark>(skin("topBtn11"), Size{160, 58}, 12);
  mark_->follow<const OpEvent*>(chosen, [this]() -> std::optional<const OpEvent*> {
    return event_ ? std::optional<const OpEvent*>(event_) : std::nullopt;
  });
  name_ = &tab_->add<Label>(20).outlined();
}

// The first event of each announcement takes the selection when its tab is first drawn, and only
// then, so that paging back to it leaves the player's own choice alone.
void OpCell::setData(const Record& event) {
  event_ = event;
  tab_->setVisible(event);
  mark_->refresh();
  name_->setText(event ? event->data["name"].text() : "");
  if (event && std::exchange(event->selected, false)) doSelect();
}

void OpCell::doSelect() {
  if (event_) onSelect_(*event_);
}

}  // namespace zumel
