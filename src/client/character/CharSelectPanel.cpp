/*
 * Shows the battle party as cards and leads from a card to the character sheet. `reset` turns the
 * party into cell data, each cell draws its member through `MemberProfile`, and a tap closes the
 * picker before opening the sheet. A change of the battle party runs `reset` again.
 */
#include "client/character/CharSelectPanel.h"

#include "client/character/CharPanel.h"
#include "client/character/EventNames.h"
#include "client/character/GuideSteps.h"
#include "client/character/MemberFigure.h"
#include "client/character/MemberProfile.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/CellContainer.h"
#include "ui/Frames.h"
#include "ui/Pictures.h"

namespace zumel {

// A slot that may be empty. Everything belonging to the member hangs under `card_`, so hiding that
// one node clears the slot while its background remains.
class CharSelectCell : public SlotCell, public Module {
 public:
  using Record = std::optional<PartyMember>;
  static constexpr Size cellSize{210, 368};
  static constexpr const char* backgroundImage = "res/ui/charSelect/back1.png";

  explicit CharSelectCell(CharSelectPanel& picker)
      : SlotCell(picker.engine()), Module(picker.core()), picker_(picker) {
    card_.add<Sprite>(uiPicture("charSelect", "back2"));
    figure_ = &card_.add<MemberFigure>(core()).at(0, -90);
    streamer_ = &card_.add<Sprite>().at(0, 140);
    name_ = &card_.add<Label>(22).outlined().at(0, 141);
    level_ = &card_.add<Label>(20).colored(ColorConfig::yellow).at(0, -151);
  }

  void setData(const Record& member) {
    card_.setVisible(member.has_value());
    // The card has been hidden by now; going on would read a member that does not exist.
    if (!member) return;
    const MemberProfile profile(core(), *member);
    figure_->show(profile.figure);
    streamer_->setImage(uiPicture("charSelect", "streamer", profile.quality));
    name_->setText(profile.name);
    level_->setText(profile.level);
  }

  // The sheet opens on the page on which it was left, whichever card this is.
  void onTap() override {
    // The card's visibility doubles as the mark of an occupied slot, so a tap on an empty one does
    // nothing.
    if (!card_.visible()) return;
    picker_.close();
    auto& sheet = core().screens.get<CharPanel>();
    sheet.open();
    // The page is chosen after opening, so the sheet shows the character tab even if it was left
    // on the star souls.
    sheet.selectPage(CharPanel::CharacterTab);
    showGuide(GuideConfig::train_select);
  }

 private:
  CharSelectPanel& picker_;
  // Built before the constructor's body, which adds its children to it, and hidden until `setData`
  // brings a member.
  Node& card_ = add<Group>().hidden();
  MemberFigure* figure_;
  Sprite* streamer_;
  Label* name_;
  Label* level_;
};

CharSelectPanel::CharSelectPanel(Core& core) : Panel(core, "CharSelectPanel", Reopen::Closes) {
  auto& frame = addFullFrame();
  cards_ = &frame.add<CellContainer<CharSelectCell>>(CharSelectLayout(), *this).at(-270, -25);
  anchor("cellContainer", cards_->autoBackground());

  watch(EventConfig::b_battlePet, [this] { reset({}); });
}

void CharSelectPanel::reset(const Value&) {
  const auto party = PetLogic::generateBattlePetData(player());
  // The cells take optional members, so the party is copied into a list of that type.
  cards_->setDataList({party.begin(), party.end()});
}

}  // namespace zumel
