// The tooltips by which equipment is put on and taken off, for whomever the character sheet shows.
#pragma once

#include "client/item/EquipInfoTooltip.h"

namespace zumel {

// In the bag.
class EquipTooltip : public EquipTooltipBase {
 public:
  explicit EquipTooltip(Core& core);
};

// Worn.
class EquipOnTooltip : public EquipTooltipBase {
 public:
  explicit EquipOnTooltip(Core& core);
};

}  // namespace zumel
