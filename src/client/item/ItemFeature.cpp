/*
 * Registers tooltips by place and kind of item, and the paged container that shows a bag.
 */
#include "client/item/ItemFeature.h"

#include "client/item/EquipInfoTooltip.h"
#include "client/item/ItemCells.h"
#include "client/item/ItemTooltips.h"
#include "ui/ScrollPanel.h"

namespace zumel {

// `logic` is declared before `starSouls`, which is built from it; keep that order.
ItemFeature::ItemFeature(Core& core) : logic(core), tooltips(core) {
  tooltips.add<ItemTooltip>(ItemPlace::Bag, ItemKind::Ordinary);
  tooltips.add<ItemInfoTooltip>(ItemPlace::Display, ItemKind::Ordinary);
  tooltips.add<EquipInfoTooltip>(ItemPlace::Display, ItemKind::Equipment);
  core.cells.add("BagContainer", pagesOf<ItemCell>({400, 400}, BagLayout(), tooltips));
}

}  // namespace zumel
