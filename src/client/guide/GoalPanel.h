// The goals of the current stage: a card for each record, and the box that ends the stage.
#pragma once

#include "client/core/Panel.h"
#include "client/guide/GoalCell.h"

namespace zumel {

class Button;

class GoalPanel : public Panel {
 public:
  GoalPanel(Core& core, TooltipManager& tooltips);

  void select(const GoalRecord& goal, Node& card);

  const RecordLogic records{templates(), core().scripts, player()};

 private:
  void addStageBox();
  void addRecords(TooltipManager& tooltips);
  void reset(const Value& = {}) override;
  void openPanel();

  Text *stageName_, *boxName_, *description_;
  Sprite* boxIcon_;
  CellContainer<GoalCell>* cellContainer_;
  Button* recordRewardBtn_;
  std::shared_ptr<Node> selectedSkin_;
  int selectedSlot_ = 1;
};

}  // namespace zumel
