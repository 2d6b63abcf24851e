// The training page of the character sheet: three properties of the member that the sheet shows,
// trained for gold or diamonds. The server rolls a candidate, which the player saves or cancels.
#pragma once

#include "client/core/Module.h"
#include "engine/ScaleSprite.h"
#include "ui/TabStrip.h"

namespace zumel {

class Button;
class Label;
class SheetMember;
class PropertyLabel;

// A candidate value, green when it rises above the saved one.
class TrainLabel : public NodeOf<TrainLabel, ScaleSprite> {
 public:
  explicit TrainLabel(Engine& engine);

  // Anything but a number empties it.
  void setNum(const Value& value, bool rises);
  Label& text() const { return text_; }

 private:
  Label& text_;
};

// A kind of training: its name, and what it costs in which money.
class TrainToggleButton : public NodeOf<TrainToggleButton, ToggleButton> {
 public:
  TrainToggleButton(Engine& engine, std::string name, std::string moneyWord);

  void setNum(double amount);

 private:
  Label& amount_;
  Label& moneyWord_;
};

class TrainPanel : public NodeOf<TrainPanel>, public Module {
 public:
  TrainPanel(Core& core, SheetMember& shown);

  // Lets the tutorial find the page and its buttons, once it is owned.
  void addAnchors();
  // The sheet has just put the page on the right.
  void open();
  void reset();
  void setTraintProp();
  void selectTrainType(int kind);

 private:
  void trainProperty();
  void saveTrain();
  void cancelTrain();
  void showButtons(bool pending);

  // The shown member's saved results, or its candidate. Nothing past the party.
  const Value* trainMap(std::string_view ofCharacter, std::string_view ofPets) const;

  const SheetMember& party_;
  std::vector<PropertyLabel*> pro_;
  std::vector<TrainLabel*> proAdd_;
  std::vector<TrainToggleButton*> toggles_;
  int trainType_ = 1;
  Button* trainBtn_;
  Button* trainSaveBtn_;
  Button* trainCancelBtn_;
};

}  // namespace zumel
