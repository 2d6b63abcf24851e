/*
 * Shows a list of rewards in one strip of framed slots, which is refilled between closing and
 * opening the frame.
 */
#include "client/item/ItemTableTooltip.h"

namespace zumel {

ItemTableTooltip::ItemTableTooltip(TooltipManager& tooltips)
    : TooltipFrame(tooltips.core(), "ItemTableTooltip"),
      cells_(add<RewardStrip>(rewardSlots(tooltips), framedSlots(8, 4))) {
  setFrameHeight(236);
  cells_.at(-168, -92);
}

void ItemTableTooltip::show(const Value::List& rewards) {
  close();
  cells_.setRewards(readRewards(rewards));
  open();
}

}  // namespace zumel
