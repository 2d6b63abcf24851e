#include "client/growth/ForgeTab.h"

#include "client/character/PartyPager.h"
#include "client/growth/EventNames.h"
#include "client/growth/ForgePages.h"
#include "client/growth/WornSlot.h"
#include "engine/Label.h"
#include "engine/ScaleSprite.h"
#include "ui/Boxes.h"
#include "ui/UIConfig.h"

namespace zumel {

ForgeTab::ForgeTab(Core& core, ItemFeature& items, std::string name, GuideStep selectStep)
    : NodeOf(core.engine),
      Module(core),
      name_(std::move(name)),
      selectStep_(selectStep),
      shown_(core) {
  add<PartyPager>(core, rowsOf<EquipStrengthenCell>(items, *this), shown_).at(-213, 0);

  auto& right = *(area_ = &add<Group>().at(212, 0));
  right.add<InnerBox>(Box::strip, Size{400, 510});
  notice_ = &right.add<Label>(22).colored(ColorConfig::heading);
  details_ = &right.add<Group>();
  showNotice("当前无选中装备");

  for (const auto event :
       {EventConfig::b_equip, EventConfig::b_petEquip, EventConfig::b_battlePet}) {
    watch(event, [this] { refresh(); });
  }
}

void ForgeTab::select(PartySlot slot) {
  chosen_.select(slot);
  refresh();
  showGuide(selectStep_);
}

const Value* ForgeTab::selected() const {
  const auto& slot = chosen_.key();
  if (!slot) return nullptr;
  const Value& equip = player().get(outfits::equipment.bag(slot->petIndex).container, slot->key());
  return equip.isNull() ? nullptr : &equip;
}

void ForgeTab::requestForSelection(const RequestName& ofCharacter, const RequestName& ofPet) const {
  if (selected()) requestForWorn(core().net, *chosen_.key(), ofCharacter, ofPet);
}

void ForgeTab::showNotice(std::string text) {
  notice_->setText(std::move(text));
  notice_->setVisible(true);
  details_->setVisible(false);
}

// A slot that has been emptied, or a battle slot that a pet has left, ends the choice.
void ForgeTab::refresh() {
  const auto& slot = chosen_.key();
  const bool petLeft =
      slot && slot->petIndex != 0 && !PetLogic::getBattlePet(player(), slot->petIndex);
  const Value* equip = petLeft ? nullptr : selected();
  if (slot && !equip) chosen_.clear();
  if (!equip) return showNotice("当前无选中装备");
  notice_->setVisible(false);
  details_->setVisible(true);
  reset(*equip);
}

}  // namespace zumel
