// The tooltip of a whole reward table: its entries in two rows of four.
#pragma once

#include "client/core/TooltipFrame.h"
#include "client/item/ItemCells.h"

namespace zumel {

class ItemTableTooltip : public TooltipFrame {
 public:
  explicit ItemTableTooltip(TooltipManager& tooltips);

  void show(const Value::List& rewards);

 private:
  RewardStrip& cells_;
};

}  // namespace zumel
