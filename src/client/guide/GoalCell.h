// A record's card: its name, its first reward item, and whether that can be claimed.
#pragma once

#include "client/item/ItemCells.h"
#include "rules/RecordLogic.h"

namespace zumel {

class GoalPanel;
class SelectionMark;
class Sprite;
class Text;

class GoalCell : public SlotCell, public Module {
 public:
  using Record = GoalRecord;
  static constexpr Size cellSize{195, 216};

  GoalCell(GoalPanel& panel, TooltipManager& tooltips);

  void setData(const Record& goal);
  void onTap() override { doSelect(); }
  void doSelect() override;

 private:
  GoalPanel& panel_;
  Record goal_;
  Text *name_, *itemName_;
  RewardStrip* reward_;
  Sprite* state_;
  SelectionMark* mark_;
};

}  // namespace zumel
