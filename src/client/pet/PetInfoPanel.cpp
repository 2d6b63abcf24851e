/*
 * Shows one pet's portrait, stats and skill, and sends the requests to hire it, raise its level or
 * change its place in battle. reset draws everything from id_, the templates and the player's
 * record, and the watches repeat it through update when the record changes. The requests change
 * nothing on the screen by themselves. While the panel is open the roster's touches are off, which
 * open and onClose bring about as a pair.
 */
#include "client/pet/PetInfoPanel.h"

#include "base/NumberText.h"
#include "client/pet/PetListPanel.h"
#include "data/PathConfig.h"
#include "engine/Label.h"
#include "engine/ScaleSprite.h"
#include "engine/Sprite.h"
#include "rules/Party.h"
#include "ui/Boxes.h"
#include "ui/Column.h"
#include "ui/Frames.h"
#include "ui/Pictures.h"
#include "ui/ValueRows.h"

namespace zumel {
namespace {

// Both states of the button use one picture and the label is empty, as the words are part of the
// look only for the buttons that are given a text.
ButtonLook picture(const char* name) {
  const std::string image = uiPicture("pet", name);
  return {image, image, "", Font::text};
}

}  // namespace

PetInfoPanel::PetInfoPanel(Core& core) : Panel(core, "PetInfoPanel", Reopen::Stays) {
  addTitleFrame({700, 460}, {.title = "佣兵"});

  add<InnerBox>(Box::night.withInsets(15), Size{190, 370}).at(-245, 0);
  constexpr Point iconPlace{-245, 110};
  icon_ = &add<Sprite>().at(iconPlace);
  quality_ = &add<Sprite>().at(iconPlace);
  level_ = &add<Label>(22).colored(ColorConfig::yellow).outlined().at(-245, 28);
  name_ = &add<Label>(24).outlined().at(-245, -6);

  add<Window>(Size{460, 200}, "佣兵属性").at(100, 130);
  constexpr Column stats{{-90, 132}, 31};
  // One row for each entry of petStats, in its order; reset fills the rows by the same index.
  for (size_t i = 0; i < petStats.size(); ++i) {
    auto& row = add<CurrentNextRow>(std::string(petStats[i].caption), RowStyle{.fontSize = 20},
                                    NextColumns{.current = 90, .arrow = 200, .next = 240});
    rows_[i] = &row.at(stats.row(i));
  }
  add<Window>(Size{460, 110}, "佣兵技能").at(100, -72);
  skillTitle_ =
      &add<Label>(20, "【专属技能】").colored(ColorConfig::green).anchored(0, 0.5).at(-118, -68);
  skillText_ = &add<Label>(18).boxed(430, 50).anchored(0, 1).at(-118, -84);

  const auto battleButton = [this](const char* image, const char* member) -> Button& {
    // The battle buttons start hidden, and initButtons shows those that suit the pet.
    return anchor(member, add<Button>(picture(image))).hidden();
  };
  // The way out of the battle slots stands where the first way in does.
  constexpr Column buttons{{-245, -62}, 56};
  button1_ = &battleButton("a1", "button1").at(buttons.row(0)).onTap([this] { setBattle(1); });
  button2_ = &battleButton("a2", "button2").at(buttons.row(1)).onTap([this] { setBattle(2); });
  button3_ = &battleButton("c", "button3").at(buttons.row(0)).onTap([this] { cancelBattle(); });
  hireButton_ = &anchor("hireButton", add<Button>(ButtonLook::primary(), "招募"));
  hireButton_->at(100, -182).onTap([this] { hire(); });

  watch(EventConfig::b_battlePet, [this] { update(); });
  watch(EventConfig::b_pet, [this] { update(); });
}

void PetInfoPanel::open(const Value& petId) {
  // Read before Panel::open, after which the panel would count as open in either case.
  const bool wasOpen = isOpen();
  Panel::open(petId);
  // A panel that was already open is redrawn here for the new pet.
  if (wasOpen) reset(petId);
  core().screens.get<PetListPanel>().touchOff();
}

void PetInfoPanel::onClose() {
  // An empty id marks the panel as showing nothing, so that update ignores record changes until
  // the next pet.
  id_.clear();
  core().screens.get<PetListPanel>().touchOn();
}

void PetInfoPanel::update() {
  // The record's fields may change while no pet is shown.
  if (!id_.empty()) reset(id_);
}

void PetInfoPanel::reset(const Value& petId) {
  const Row* pet = templates().get("Pet", petId);
  if (!pet) return close();
  // Set before the rest, since the lookups below and initButtons work from id_.
  id_ = pet->id();
  icon_->setImage("res/icon/pet/" + pet->text("icon") + PathConfig::iconFormat);
  quality_->setImage(uiPicture("pet", pet->text("color")));

  const bool owned = PetLogic::hasPet(player(), id_);
  const int level = owned ? PetLogic::getLevel(player(), id_) : 1;
  // A hired pet at level 5 compares 5 with 6. At petTopLevel both columns show that level, and a
  // pet not yet hired shows level 1 in both.
  const int next = owned && level < petTopLevel ? level + 1 : level;
  // A pet not yet hired reads Lv0, though its stats are those of level 1.
  level_->setText("Lv" + std::to_string(owned ? level : 0));
  name_->setText(pet->text("name"));
  name_->colored(ColorConfig::getColor(pet->text("color")).value_or(ColorConfig::white));

  const auto now = petStatValues(templates(), id_, level);
  const auto later = petStatValues(templates(), id_, next);
  for (size_t i = 0; i < petStats.size(); ++i) {
    rows_[i]->set(numberText(now[i]), numberText(later[i]));
  }

  // Both a pet without the field and a skill without a template end as null, which empties the
  // title and the text, so nothing of the pet shown before remains.
  const Row* skill = pet->has("aSkill1") ? templates().get("Skill", pet->text("aSkill1")) : nullptr;
  skillTitle_->setText(skill ? "【" + skill->text("name") + "】" : "");
  skillText_->setText(skill ? skill->text("des") : "");
  initButtons();
}

// A resting pet gets the two ways into battle, a fighting one the way out, and one not hired none
// of them. button1_ and button3_ share a place, so their conditions must never hold together.
void PetInfoPanel::initButtons() {
  const bool owned = PetLogic::hasPet(player(), id_);
  const bool fights = owned && PetLogic::isBattlePet(player(), id_);
  hireButton_->setLabel(owned ? "升级" : "招募");
  button1_->setVisible(owned && !fights);
  button2_->setVisible(owned && !fights);
  button3_->setVisible(fights);
}

// Unlike a roster card, the detail asks the server without weighing the cost first.
void PetInfoPanel::hire() {
  if (id_.empty()) return;
  request(PetLogic::hasPet(player(), id_) ? RPC::petStrengthen : RPC::petEmploy, id_);
}

// `slot` is 1 or 2, from the two buttons. The tutorial moves on as soon as the request is sent,
// without waiting for the record.
void PetInfoPanel::setBattle(int slot) {
  request(RPC::petSetBattle, id_, slot);
  showGuide(GuideConfig::petListPanel_close);
}

void PetInfoPanel::cancelBattle() { request(RPC::petExitBattle, id_); }

}  // namespace zumel
