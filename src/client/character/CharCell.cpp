/*
 * Draws one party member and keeps the drawing current. `onUpdate` stores the member, then
 * `refresh` sets the name, level, figure and worn equipment while `setProperty` fills the
 * attribute labels. Later events call one of these two again for the stored member, so both must
 * work from `member_` alone.
 */
#include "client/character/CharCell.h"

#include <cmath>

#include "base/NumberText.h"
#include "client/character/EventNames.h"
#include "client/character/MemberFigure.h"
#include "client/character/MemberProfile.h"
#include "client/core/EventNames.h"
#include "client/item/EventNames.h"
#include "client/item/ItemFeature.h"
#include "engine/Label.h"
#include "engine/ScaleSprite.h"
#include "engine/Sprite.h"
#include "ui/Boxes.h"
#include "ui/Pictures.h"

namespace zumel {
namespace {

// Describes one attribute box: `property` is the id looked up in the member's Property set, and
// `position` is where the box stands on the page.
struct Stat {
  const char* caption;
  const char* property;
  Point position;
  // Affects the display only: 12.7 is shown as 12, while the set keeps its fraction.
  bool roundedDown = false;
};

constexpr Stat stats[] = {
    {"生  命", "111", {112, 97}},
    {"能  量", "131", {318, 97}},
    {"攻  击", "210", {112, 56}, true},
    {"防  御", "220", {318, 56}},
};

}  // namespace

CharCell::CharCell(ItemFeature& items, const PropertyManager& properties)
    : ScrollCell(properties.core().engine),
      Module(properties.core()),
      items_(items),
      properties_(properties) {
  add<Sprite>(uiPicture("char", "stage")).at(215, 290);
  figure_ = &add<MemberFigure>(core()).at(215, 168);
  name_ = &add<Label>(24).outlined().at(215, 432);
  level_ = &add<Label>(20).outlined().colored(ColorConfig::yellow).at(215, 402);
  slots_ = &add<CellContainer<EquipCell>>(EquipLayout(), items.tooltips);

  for (const Stat& stat : stats) {
    auto& box = add<InnerBox>(Box::label, Size{198, 36}).at(stat.position);
    box.add<Label>(20, stat.caption).colored(ColorConfig::brown).anchored(0, 0.5).at(14, 18);
    // Labels are collected in the order of `stats`, because `setProperty` pairs the two lists by
    // index.
    values_.push_back(&box.add<Label>(20).anchored(1, 0.5).at(184, 18));
  }

  for (const auto event :
       {EventConfig::level, EventConfig::b_pet, EventConfig::b_equip, EventConfig::b_petEquip}) {
    watch(event, [this] { refresh(); });
  }
  // These events report that the sets have been updated, so only the numbers are written again and
  // the figure is left alone.
  for (const auto event : {EventConfig::PropChange, EventConfig::PetPropChange}) {
    watch(event, [this] { setProperty(); });
  }
}

void CharCell::onUpdate(const PartyMember& member) {
  member_ = member;
  refresh();
  setProperty();
}

void CharCell::refresh() {
  const MemberProfile profile(core(), member_);
  name_->setText(profile.name);
  level_->setText(profile.level);
  figure_->show(profile.figure);
  slots_->setDataList(items_.logic.generateWornDataList(outfits::equipment, member_));
}

void CharCell::setProperty() {
  const Property* set = properties_.find(member_);
  for (size_t i = 0; i < values_.size(); ++i) {
    // A member without a set gets blank labels, not zeros; the 0 here is just a filler that the
    // next line does not print.
    const double value = set ? set->getProp(stats[i].property) : 0;
    values_[i]->setText(set ? numberText(stats[i].roundedDown ? std::floor(value) : value) : "");
  }
}

}  // namespace zumel
