#include "client/item/ItemTableTooltip.h"

namespace zumel {

ItemTableTooltip::ItemTableTooltip(TooltipManager& tooltips)
    : TooltipFrame(tooltips.core(), "ItemTableTooltip"),
      cells_(add<CellContainer<ItemInfoCell>>(TileLayout(8, {336, 168}), tooltips)) {
  setFrameHeight(236);
  cells_.autoBackground().at(-168, -92);
}

void ItemTableTooltip::show(const Value::List& rewards) {
  close();
  cells_.setDataList(rewards);
  open();
}

}  // namespace zumel
