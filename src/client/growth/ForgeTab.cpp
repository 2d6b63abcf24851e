/*
 * Keeps the choice of one worn equipment and switches the right-hand area between a notice and its
 * details. A tap in a page cell calls select, which stores the slot, moves the shared highlight
 * and refreshes; changes to the equipment records refresh too. The derived tab only fills the
 * details, through reset, and only when a record exists.
 */
#include "client/growth/ForgeTab.h"

#include <algorithm>

#include "client/character/PartyPager.h"
#include "client/growth/EventNames.h"
#include "client/growth/ForgePages.h"
#include "client/growth/WornSlot.h"
#include "engine/Label.h"
#include "engine/ScaleSprite.h"
#include "ui/Boxes.h"
#include "ui/UIConfig.h"

namespace zumel {

ForgeTab::ForgeTab(Core& core, ItemFeature& items, ForgeHighlight& highlight, std::string name,
                   GuideStep selectStep)
    : NodeOf(core.engine),
      Module(core),
      name_(std::move(name)),
      selectStep_(selectStep),
      highlight_(highlight),
      shown_(core) {
  add<PartyPager>(core, rowsOf<EquipStrengthenCell>(items, *this), shown_).at(-213, 0);

  auto& right = *(area_ = &add<Group>().at(212, 0));
  right.add<InnerBox>(Box::strip, Size{400, 510});
  notice_ = &right.add<Label>(22).colored(ColorConfig::heading);
  details_ = &right.add<Group>();
  showNotice("当前无选中装备");

  // The pages follow the party by themselves; the choice, made of a battle slot, stays.
  for (const bool ofPets : {false, true}) {
    watch(ofPets ? EventConfig::b_petEquip : EventConfig::b_equip,
          [this, ofPets](const Event& change) {
            if (changes(change, ofPets, chosen_.key())) refresh();
          });
  }
}

void ForgeTab::select(PartySlot slot) {
  chosen_.select(slot);
  // Both selections are set before the refresh, which reads the choice and takes back the two of
  // them if the slot proves empty.
  highlight_.select(ForgeMark{this, slot});
  refresh();
  showGuide(selectStep_);
}

const Value* ForgeTab::selected() const {
  const auto& slot = chosen_.key();
  if (!slot) return nullptr;
  // Looked up at each call, so the choice can outlast the record it was made on; a null record
  // counts as no equipment.
  const Value& equip = player().get(outfits::equipment.bag(slot->petIndex).container, slot->key());
  return equip.isNull() ? nullptr : &equip;
}

void ForgeTab::requestForSelection(const RequestName& ofCharacter, const RequestName& ofPet) const {
  // The check also guards the dereference, as a record is found only where a slot is chosen.
  if (selected()) requestForWorn(core().net, player(), *chosen_.key(), ofCharacter, ofPet);
}

void ForgeTab::showNotice(std::string text) {
  notice_->setText(std::move(text));
  notice_->setVisible(true);
  details_->setVisible(false);
}

// A slot that has been emptied ends the choice, and takes the highlight with it.
void ForgeTab::refresh() {
  const auto slot = chosen_.key();
  const Value* equip = selected();
  if (slot && !equip) {
    // The other tab may have taken the highlight since; then it is left alone.
    if (highlight_.is(ForgeMark{this, *slot})) highlight_.clear();
    chosen_.clear();
  }
  if (!equip) return showNotice("当前无选中装备");
  notice_->setVisible(false);
  details_->setVisible(true);
  reset(*equip);
}

}  // namespace zumel
