// How tooltips describe an equipment, and the tooltip that does nothing more.
#pragma once

#include "client/item/Tooltip.h"

namespace zumel {

class EquipTooltipBase : public Tooltip {
 protected:
  using Tooltip::Tooltip;

  // As the player owns it: strengthened, and with its gems.
  void fill(const Row& item) override;
  void addOwnBonus(const Value& equip);
};

// As it comes new.
class EquipInfoTooltip : public EquipTooltipBase {
 public:
  explicit EquipInfoTooltip(Core& core) : EquipTooltipBase(core, "EquipInfoTooltip") {}

 private:
  void fill(const Row& item) override;
};

}  // namespace zumel
