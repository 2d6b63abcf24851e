// The operation events: a tab for each down the left, and on the right the chosen one's time, its
// description and its tiers.
#pragma once

#include "client/core/Panel.h"
#include "client/operation/OpCell.h"
#include "client/operation/OpRewardCell.h"
#include "ui/ScrollPanel.h"

namespace zumel {

class OpPanel : public Panel {
 public:
  static constexpr int maxTier = 10;

  OpPanel(Core& core, const OperationModel& model, TooltipManager& tooltips);

  void select(const OpEvent& event);

 private:
  void update();
  void updateRewardScroll();

  const OperationModel& model_;
  Selection<const OpEvent*> chosen_;
  const OpEvent* data_ = nullptr;
  ScrollPanel<OperationModel::Page>* scroll_;
  ScrollPanel<OpTier>* rewardScroll_;
  Label *time_, *info_;
};

}  // namespace zumel
