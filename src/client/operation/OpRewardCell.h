// A tier of an operation event: its condition, what it pays, and the button that claims it. Whether
// the condition holds is for the server to say.
#pragma once

#include "client/item/ItemCells.h"
#include "ui/CellManager.h"

namespace zumel {

class ClaimButton;
class Label;

struct OpTier {
  Value event;  // The event's id, key and cmp.
  Id index;     // "1" to "10".
  Value tier;   // {value, items}
  bool hasGet = false;
};

class OpRewardCell : public ScrollCell, public Module {
 public:
  using Record = OpTier;
  static constexpr Size cellSize{660, 78};
  static constexpr int shownItems = 5;

  OpRewardCell(Core& core, TooltipManager& tooltips);

  void onUpdate(const Record& tier);

 private:
  Record tier_;
  Label *condition_, *value_;
  RewardStrip* items_;
  ClaimButton* claim_;
};

}  // namespace zumel
