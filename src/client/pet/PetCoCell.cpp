/*
 * Draws one member of a collection set from its template and the level asked of it. setData keeps
 * the record and update redraws from it, reading the player's pets at that moment. The cell
 * watches nothing itself, so a change in the player's pets shows only after another call of
 * either.
 */
#include "client/pet/PetCoCell.h"

#include "data/PathConfig.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Pictures.h"
#include "ui/UIConfig.h"

namespace zumel {

PetCoCell::PetCoCell(Core& core) : SlotCell(core.engine), Module(core), shown_(add<Group>()) {
  icon_ = &shown_.add<Sprite>().scaled(0.68);
  quality_ = &shown_.add<Sprite>().scaled(0.68).at(0, 14);
  shown_.add<Sprite>(uiPicture("pet", "ribbon")).scaled(0.8).at(0, -44);
  name_ = &shown_.add<Label>(16).outlined().at(0, -45);
  constexpr Point platePlace{46, 48};
  shown_.add<Sprite>(uiPicture("pet", "plate")).at(platePlace);
  level_ = &shown_.add<Label>(16).colored(ColorConfig::yellow).at(platePlace);
}

void PetCoCell::setData(const Record& member) {
  member_ = member;
  update();
}

void PetCoCell::update() {
  const Row* pet = member_.petId.empty() ? nullptr : templates().get("Pet", member_.petId);
  // An id that has no template hides the slot just as an empty id does.
  shown_.setVisible(pet);
  if (!pet) return;
  icon_->setImage("res/icon/pet/" + pet->text("icon") + PathConfig::iconFormat);
  // The template's offset moves the portrait alone: a yoff of 6 puts it at 20, while the quality
  // picture stays at 14.
  icon_->setPosition({0, 14 + pet->number("yoff")});
  quality_->setImage(uiPicture("pet", pet->text("color")));
  name_->setText(pet->text("name"));
  level_->setText("+" + std::to_string(member_.level));
  shown_.setGray(!qualifies());
}

bool PetCoCell::qualifies() const {
  // An empty slot counts as qualifying, for it asks nothing of the player.
  return member_.petId.empty() || PetCollection::qualifies(player(), member_);
}

// Whether the player owns the pet or not.
void PetCoCell::onTap() {
  if (!member_.petId.empty()) core().screens.open("PetInfoPanel", member_.petId);
}

}  // namespace zumel
