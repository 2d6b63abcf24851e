// The tooltips by which equipment is put on and taken off, for whomever the character sheet shows.
#pragma once

#include "client/item/EquipInfoTooltip.h"

namespace zumel {

class SheetMember;

// In the bag.
class EquipTooltip : public EquipTooltipBase {
 public:
  EquipTooltip(Core& core, const SheetMember& shown);
};

// Worn.
class EquipOnTooltip : public EquipTooltipBase {
 public:
  EquipOnTooltip(Core& core, SheetMember& shown);
};

}  // namespace zumel
