// Items as other features show them: the lists of the bags, the slots, and the tooltips.
#pragma once

#include "client/item/TooltipManager.h"
#include "client/item/WainLogic.h"

namespace zumel {

class ItemFeature {
 public:
  explicit ItemFeature(Core& core);

  ItemLogic logic;
  WainLogic starSouls{logic};
  TooltipManager tooltips;
};

}  // namespace zumel
