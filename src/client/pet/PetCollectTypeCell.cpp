/*
 * Draws one type's tab and passes its choice to the panel. The panel keeps the chosen id in
 * `chosen`, which the mark follows, so the tabs share one selection and hold none themselves.
 */
#include "client/pet/PetCollectTypeCell.h"

#include "client/pet/PetCollectPanel.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Pictures.h"

namespace zumel {

PetCollectTypeCell::PetCollectTypeCell(PetCollectPanel& codex)
    : SlotCell(codex.engine()), Module(codex.core()), codex_(codex), tab_(add<Group>()) {
  tab_.add<ScaleSprite>(uiPicture("pet", "btn1"), 14).sized(130, 56);
  name_ = &tab_.add<Label>(20).outlined();
  mark_ = &tab_.add<SelectionMark>(uiPicture("pet", "btn2"), Size{130, 56}, 14);
  // A tab without a type yields no id, so it cannot match the chosen one.
  mark_->follow<Id>(codex.chosen, [this]() -> std::optional<Id> {
    return type_.row ? std::optional(type_.row->id()) : std::nullopt;
  });
}

void PetCollectTypeCell::setData(const Record& type) {
  type_ = type;
  tab_.setVisible(type.row);
  // The mark reads its id from type_, so it is refreshed only after type_ has been replaced.
  mark_->refresh();
  if (!type.row) return;
  name_->setText(type.row->text("name"));
  // Selecting comes last, since it calls back into the panel, which refills the list of sets.
  if (type.selected) doSelect();
}

void PetCollectTypeCell::doSelect() {
  if (type_.row) codex_.select(*type_.row);
}

}  // namespace zumel
