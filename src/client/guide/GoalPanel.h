// The goals of the current stage: a card for each record, and the box that ends the stage.
#pragma once

#include "client/core/Panel.h"
#include "client/guide/GoalCell.h"
#include "ui/Selection.h"

namespace zumel {

class ClaimButton;

class GoalPanel : public Panel {
 public:
  GoalPanel(Core& core, TooltipManager& tooltips);

  void select(const GoalRecord& goal);

  const RecordLogic records{templates(), core().scripts, player()};
  // The slot of the chosen record.
  Selection<int> chosen;

 private:
  void addStageBox();
  void addRecords(TooltipManager& tooltips);
  void reset(const Value& = {}) override;
  void openPanel();

  Text *stageName_, *boxName_, *description_;
  Sprite* boxIcon_;
  CellContainer<GoalCell>* cellContainer_;
  ClaimButton* recordRewardBtn_;
};

}  // namespace zumel
