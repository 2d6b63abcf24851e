/*
 * Draws one pet of the roster, hired or not, and turns taps into requests or the pet's detail.
 * setData and update redraw the card from the templates and the player's record; the only event it
 * watches is PTouch, so changes of the record must be brought to it from outside. The roster holds
 * the touch state and answers a lack of pet money.
 */
#include "client/pet/PetListCell.h"

#include "client/pet/PetListPanel.h"
#include "data/LevelCost.h"
#include "data/PathConfig.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "rules/Party.h"
#include "ui/Button.h"
#include "ui/Pictures.h"
#include "ui/ValueRows.h"

namespace zumel {

PetListCell::PetListCell(PetListPanel& roster)
    : SlotCell(roster.engine()), Module(roster.core()), roster_(roster), card_(add<Group>()) {
  card_.add<Sprite>(uiPicture("pet", "card"));
  name_ = &card_.add<Label>(22).outlined().at(0, 88);
  constexpr Point iconPlace{0, 18};
  icon_ = &card_.add<Sprite>().scaled(0.92).at(iconPlace);
  quality_ = &card_.add<Sprite>().scaled(0.92).at(iconPlace);
  battle_ = &card_.add<Sprite>(uiPicture("pet", "battle")).at(-48, 60);
  lock_ = &card_.add<Sprite>(uiPicture("pet", "lock")).at(0, 10);
  level_ =
      &card_.add<Label>(20).colored(ColorConfig::yellow).outlined().anchored(0, 0.5).at(-88, -57);
  cost_ = &card_.add<PriceTag>("petMoney").at(10, -57);
  button_ = &card_.add<Button>(ButtonLook::plain(), "招募").scaled(0.85).at(0, -88);
  button_->onTap([this] { onTouchButton(); });

  // Follows the roster's touches, so the button is disabled while another screen stands over it.
  watch(EventConfig::PTouch,
        [this](const Event& touch) { button_->setEnabled(touch.value.truthy()); });
  // The card starts empty and hidden until it is given a pet.
  setData({});
}

void PetListCell::setData(const Record& petId) {
  petId_ = petId;
  update();
}

void PetListCell::update() {
  const Row* pet = petId_.empty() ? nullptr : templates().get("Pet", petId_);
  // An empty id and one without a template both hide the whole card.
  card_.setVisible(pet);
  if (!pet) return;

  icon_->setImage("res/icon/pet/" + pet->text("icon") + PathConfig::iconFormat);
  quality_->setImage(uiPicture("pet", pet->text("color")));
  name_->setText(pet->text("name"));
  name_->colored(ColorConfig::getColor(pet->text("color")).value_or(ColorConfig::white));
  battle_->setVisible(PetLogic::isBattlePet(player(), petId_));

  const bool owned = PetLogic::hasPet(player(), petId_);
  lock_->setVisible(!owned);
  button_->setLabel(owned ? "升级" : "招募");
  if (owned) {
    const int level = PetLogic::getLevel(player(), petId_);
    level_->setText("Lv" + std::to_string(level));
    // The cost is looked up by the pet's present level, in the column named "color" followed by
    // the template's colour.
    const auto cost = nextLevelCost(templates(), "PetValue", level, "color" + pet->text("color"));
    // With no cost for a further level, the price gives way to "N/A".
    cost ? cost_->setPrice(*cost) : cost_->amount().setText("N/A");
  } else {
    level_->setText("Lv0");
    // For a pet not yet hired the price is that of hiring, from its own template.
    cost_->setPrice(pet->number("petMoney"));
  }
}

void PetListCell::onTouchButton() {
  const Row* pet = petId_.empty() ? nullptr : templates().get("Pet", petId_);
  // The roster is asked again at the tap, since a card built after PTouch was raised has not heard
  // it.
  if (roster_.touchIsOff() || !pet) return;
  // A hired pet asks for a level without a look at the cost; only hiring is weighed here.
  if (PetLogic::hasPet(player(), petId_)) {
    request(RPC::petStrengthen, petId_);
    hideGuide();
    showGuide(GuideConfig::petListPanel_close2);
  } else if (player().number("petMoney") < pet->number("petMoney")) {
    roster_.askForPetMoney();
  } else {
    request(RPC::petEmploy, petId_);
  }
}

// The tutorial points at the detail's button that sends the pet into battle, which only a pet
// that is hired and resting has: for any other card the step would point at a hidden button.
void PetListCell::onTap() {
  if (petId_.empty()) return;
  core().screens.open("PetInfoPanel", petId_);
  if (PetLogic::hasPet(player(), petId_) && !PetLogic::isBattlePet(player(), petId_)) {
    showGuide(GuideConfig::pet_inBattle);
  }
}

}  // namespace zumel
