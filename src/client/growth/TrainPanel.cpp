/*
 * Shows the saved training values of the party member on view beside a candidate set, and lets the
 * player train, save or cancel. The member comes from the SheetMember shared with the character
 * sheet, so turning to another member redraws both columns. Requests change no values here: the
 * player's records do, and their events bring the redraw. Whether a candidate is pending decides
 * which buttons are visible.
 */
#include "client/growth/TrainPanel.h"

#include "base/NumberText.h"
#include "client/character/SheetMember.h"
#include "client/growth/EventNames.h"
#include "client/growth/GuideSteps.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "net/rpc/Training.h"
#include "ui/Boxes.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/Pictures.h"
#include "ui/UIConfig.h"
#include "ui/ValueLabels.h"

namespace zumel {
namespace {

// Keys into the saved and candidate records alike. Their order is the order of the rows, and pro_
// and proAdd_ are indexed in step with it.
constexpr const char* TrainPropertyList[] = {"112", "211", "221"};

// Cost and currency are only for display; the request names the kind by its position in the list,
// counted from 1.
struct TrainKind {
  const char* label;
  double cost;
  const char* moneyType;
};

// The first kind costs its amount for each level of the player.
constexpr TrainKind TrainButtonList[] = {
    {"普通培养", 1000, "金币"},
    {"加强培养", 2, "钻石"},
    {"白金培养", 10, "钻石"},
    {"至尊培养", 100, "钻石"},
};

ButtonLook toggleLook() {
  return {uiPicture("char", "trainBtn01"), uiPicture("char", "trainBtn02"), "", nullptr};
}

}  // namespace

TrainLabel::TrainLabel(Engine& engine)
    : NodeOf(engine, skin(Box::label.picture), Box::label.insets),
      text_(add<Label>(20).at(90, 20)) {
  anchored(0, 1).sized(180, 40);
}

// A null value leaves the label blank, which differs from a zero. The color tells the comparison
// with the saved value, not the sign: 15 over a saved 12 is green, and an equal or lower value is
// red.
void TrainLabel::setNum(const Value& value, bool rises) {
  const auto number = value.toNumber();
  text_.setText(number ? "+" + numberText(*number) : "");
  text_.setColor(rises ? ColorConfig::green : ColorConfig::red);
}

TrainToggleButton::TrainToggleButton(Engine& engine, std::string name, std::string moneyWord)
    : NodeOf(engine, toggleLook(), std::move(name)),
      amount_(add<Label>(18).colored(ColorConfig::yellow).anchored(0, 0.5)),
      moneyWord_(add<Label>(18, std::move(moneyWord)).anchored(0, 0.5)) {
  label().setPosition({width() / 2, height() / 2 + 13});
}

// The two stand together in the middle, the word right after the amount.
void TrainToggleButton::setNum(double amount) {
  constexpr double gap = 6;
  amount_.setText(numberText(amount));
  // For a width of 180, an amount 40 wide and a word 36 wide, left is (180 - 40 - 6 - 36) / 2 = 49
  // and the word starts at 95, leaving 49 on the right too. The amount's text must be set first,
  // as its width enters here.
  const double left = (width() - amount_.width() - gap - moneyWord_.width()) / 2;
  amount_.at(left, height() / 2 - 13);
  moneyWord_.at(left + amount_.width() + gap, height() / 2 - 13);
}

TrainPanel::TrainPanel(Core& core, SheetMember& party)
    : NodeOf(core.engine), Module(core), party_(party) {
  add<Sprite>(uiPicture("char", "trainTitle")).at(0, 218);
  add<Label>(22, "原属性").colored(ColorConfig::heading).at(-98, 170);
  add<Label>(22, "新属性").colored(ColorConfig::heading).at(98, 170);
  constexpr Column saved{{-188, 145}, 52}, candidates{{8, 145}, 52};
  for (int line = 0; const char* property : TrainPropertyList) {
    pro_.push_back(&add<PropertyLabel>(templates(), property).at(saved.row(line)));
    proAdd_.push_back(&add<TrainLabel>().at(candidates.row(line++)));
  }

  add<InnerBox>(Box::night, Size{384, 180}).at(0, -101);
  for (int kind = 1; const TrainKind& row : TrainButtonList) {
    // Fills column by column: kinds 1 and 2 stand on the left, 3 and 4 on the right, with the odd
    // ones above.
    const Point place{kind <= 2 ? -94.0 : 94.0, kind % 2 == 1 ? -57.0 : -145.0};
    auto& toggle = add<TrainToggleButton>(row.label, row.moneyType).anchored(0.5, 0.5).at(place);
    toggle.onTap([this, kind] { selectTrainType(kind); });
    toggles_.push_back(&toggle);
    ++kind;
  }
  // Some kind is selected from the start, so the training button has a kind to send even before a
  // toggle is tapped.
  selectTrainType(1);

  const auto addButton = [this](const char* caption, double x, auto action) -> Button& {
    return add<Button>(ButtonLook::primary(), caption).at(x, -224).onTap(std::move(action));
  };
  trainBtn_ = &addButton("培养", 0, [this] { trainProperty(); });
  trainSaveBtn_ = &addButton("保存", -96, [this] { saveTrain(); });
  trainCancelBtn_ = &addButton("取消", 96, [this] { cancelTrain(); });
  showButtons(false);

  watch(EventConfig::b_train, [this] { reset(); });
  watch(EventConfig::b_trainp, [this] { reset(); });
  watch(EventConfig::b_traint, [this] { setTraintProp(); });
  watch(EventConfig::b_trainpt, [this] { setTraintProp(); });
  // Another member means other records, though none of them has changed, so no record event would
  // redraw the page.
  keep(party.turned.connect([this] {
    reset();
    setTraintProp();
  }));
}

// Needs the buttons made by the constructor; the names registered here are fixed, so they suit a
// single page.
void TrainPanel::addAnchors() {
  core().anchors.add("TrainPanel", *this);
  core().anchors.add("TrainPanel.trainBtn", *trainBtn_);
  core().anchors.add("TrainPanel.trainSaveBtn", *trainSaveBtn_);
  core().anchors.add("TrainPanel.trainCancelBtn", *trainCancelBtn_);
}

// Saved values and a candidate are drawn here too, since no push may come before the page shows.
void TrainPanel::open() {
  // At player level 35 the first kind shows 35 * 1000 = 35000; the loop below starts at 1 because
  // the other prices do not depend on the level.
  toggles_[0]->setNum(TrainButtonList[0].cost * player().level());
  for (size_t kind = 1; kind < toggles_.size(); ++kind) {
    toggles_[kind]->setNum(TrainButtonList[kind].cost);
  }
  reset();
  setTraintProp();
}

// The character's values lie directly under their field, a pet's one step deeper under its id.
// Null comes back only when no member is on view, so callers must check for it.
const Value* TrainPanel::trainMap(std::string_view ofCharacter, std::string_view ofPets) const {
  const auto member = party_.member();
  if (!member) return nullptr;
  return member->isPet() ? &player().get(ofPets, member->id) : &player().get(ofCharacter);
}

void TrainPanel::reset() {
  const Value* saved = trainMap(EventConfig::b_train, EventConfig::b_trainp);
  for (size_t row = 0; row < pro_.size(); ++row) {
    // With no member on view the rows read 0 rather than keep the values of the last one.
    pro_[row]->setNum(numberText(saved ? (*saved)[TrainPropertyList[row]].number() : 0));
  }
}

void TrainPanel::setTraintProp() {
  const Value* candidate = trainMap(EventConfig::b_traint, EventConfig::b_trainpt);
  const Value* saved = trainMap(EventConfig::b_train, EventConfig::b_trainp);
  bool pending = false;
  if (candidate && candidate->isMap()) {
    // A single value other than zero makes the set pending. A map of zeros counts as no candidate,
    // so the labels are blanked and the training button returns.
    for (const auto& [property, value] : candidate->map()) pending |= value.number() != 0;
  }
  for (size_t row = 0; row < proAdd_.size(); ++row) {
    const char* property = TrainPropertyList[row];
    // A candidate that the map does not hold leaves its label empty.
    const Value& value = pending ? (*candidate)[property] : Value();
    const double savedValue = saved ? (*saved)[property].number() : 0;
    proAdd_[row]->setNum(value, savedValue < value.number());
  }
  showButtons(pending);
}

void TrainPanel::selectTrainType(int kind) {
  for (TrainToggleButton* toggle : toggles_) toggle->setSelected(false);
  // Kinds count from 1 and toggles from 0; at() throws on a kind outside the list instead of
  // reading past it.
  toggles_.at(kind - 1)->setSelected(true);
  trainType_ = kind;
}

void TrainPanel::trainProperty() {
  // The buttons stay as they are here; saving and cancelling are offered once a candidate arrives
  // in the record.
  party_.requestForMember(RPC::train, RPC::petTrain, {std::to_string(trainType_)});
  showGuide(GuideConfig::train_save);
}

void TrainPanel::saveTrain() {
  // Hidden before the request goes out, so a second tap cannot send it again while the answer is
  // under way.
  showButtons(false);
  party_.requestForMember(RPC::saveTrain, RPC::petSaveTrain, {});
  showGuide(GuideConfig::charPanel_close4);
}

void TrainPanel::cancelTrain() {
  showButtons(false);
  party_.requestForMember(RPC::cancelTrain, RPC::petCancelTrain, {});
}

// Training and the pair of save and cancel exclude each other, so a pending candidate must be
// settled before the next training.
void TrainPanel::showButtons(bool pending) {
  trainBtn_->setVisible(!pending);
  trainSaveBtn_->setVisible(pending);
  trainCancelBtn_->setVisible(pending);
}

}  // namespace zumel
