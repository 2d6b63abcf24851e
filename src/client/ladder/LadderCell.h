// One opponent on the ladder: face, name, place and power, and the button that challenges him.
#pragma once

#include "client/core/Module.h"
#include "ui/CellContainer.h"

namespace zumel {

class Label;
class Sprite;

class LadderCell : public SlotCell, public Module {
 public:
  using Record = Value;
  // The card is 151 wide; the rest of the slot lies between cards.
  static constexpr Size cellSize{170, 311};

  explicit LadderCell(Core& core);

  // The same opponent again changes nothing; nothing hides the card, button and all.
  void setData(const Value& opponent);
  void attack();

 private:
  Value opponent_;
  Sprite& face_;
  Label &name_, &rank_, &power_;
};

}  // namespace zumel
