/*
 * Shows a collection set as a sum: its pets joined by plus signs, an equal sign, then the bonus.
 * onUpdate fills the row for a set and ends in setGetBtn, which also runs alone when the record's
 * claims change. The button only sends the request; the row changes when the record does.
 */
#include "client/pet/PetCollectCell.h"

#include "base/NumberText.h"
#include "data/PathConfig.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/ScaleSprite.h"
#include "engine/Sprite.h"
#include "rules/property/Property.h"
#include "ui/Boxes.h"
#include "ui/Pictures.h"
#include "ui/UIConfig.h"

namespace zumel {

PetCollectCell::PetCollectCell(Core& core)
    : ScrollCell(core.engine),
      Module(core),
      members_(add<CellContainer<PetCoCell>>(TileLayout(PetCollection::membersPerSet, {510, 120}),
                                             core)) {
  add<InnerBox>(Box::sunken, Size{684, 124}).at(345, 65).z(-1);
  members_.at(0, 5);
  // The pluses stand on the borders between the slots, which are 510 / 3 = 170 wide when a set has
  // three.
  for (const double x : {170, 340})
    pluses_.push_back(&add<Sprite>(uiPicture("pet", "plus")).at(x, 65));
  equal_ = &add<Sprite>(uiPicture("pet", "equal"));
  icon_ = &add<Sprite>().scaled(0.8).at(575, 80);
  streamer_ = &add<Sprite>().scaled(0.55).at(598, 28);
  bonus_ = &add<Label>(18).outlined().at(598, 29);
  getBtn_ = &add<MenuItem>(uiPicture("pet", "get")).scaled(0.75).at(648, 80);
  getBtn_->onTap([this] { get(); });
  watch(EventConfig::b_petCo, [this] { setGetBtn(); });
}

void PetCollectCell::onUpdate(const Record& set) {
  set_ = set;
  const auto members = PetCollection::members(*set);
  std::vector<CollectMember> slots(members.begin(), members.end());
  members_.setDataList(slots);
  // Plus i stands before member i + 1, so it needs that member to exist: with two members the
  // first shows (1 < 2) and the second does not (2 < 2).
  for (size_t i = 0; i < pluses_.size(); ++i) pluses_[i]->setVisible(i + 1 < members.size());
  // The equal sign follows the last member: two members put it at 340, in place of the hidden
  // second plus, and three at 510.
  equal_->at(170.0 * static_cast<double>(members.size()), 65);

  icon_->setImage("res/icon/pet/" + set->text("icon") + PathConfig::iconFormat);
  streamer_->setImage(uiPicture("pet", set->text("streamer")));
  const Row* property = Property::getTemplate(templates(), set->text("property"));
  // Without a property template the caption is left out and the text is just "+" and the value.
  bonus_->setText((property ? property->text("dsp") : "") + "+" + numberText(set->number("value")));
  setGetBtn();
}

// A claim does not outlast the set: one whose pets fall short is drawn as not complete.
void PetCollectCell::setGetBtn() {
  // The claims may change before the row has been given a set.
  if (!set_) return;
  const bool complete = PetCollection::isComplete(player(), *set_);
  const bool claimed = PetCollection::isClaimed(player(), set_->id());
  getBtn_->setVisible(complete && !claimed);
  // An incomplete set has a grey bonus and no button, a complete one a grey bonus and the button,
  // and a claimed one that is still complete a coloured bonus and no button.
  icon_->setGray(!(complete && claimed));
}

void PetCollectCell::get() {
  if (set_) request(RPC::getPetCo, set_->id());
}

}  // namespace zumel
