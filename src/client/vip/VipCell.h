// The page of one VIP level: its privileges on the left, its gift and the button that claims it on
// the right.
#pragma once

#include "client/core/Module.h"
#include "client/item/ItemCells.h"
#include "client/item/ItemLogic.h"
#include "ui/CellManager.h"

namespace zumel {

class ClaimButton;
class Label;

class VipCell : public ScrollCell, public Module {
 public:
  using Record = int;  // The level, 1 to 12.
  static constexpr Size cellSize{800, 360};
  static constexpr int privileges = 6;

  VipCell(Core& core, ItemLogic& items, TooltipManager& tooltips);

  void onUpdate(const Record& level);

 private:
  void updateAward();

  ItemLogic& items_;
  int level_ = 0;
  Label *heading_, *giftHeading_;
  std::vector<Label*> lines_;
  RewardStrip* gifts_;
  ClaimButton* claim_;
};

}  // namespace zumel
