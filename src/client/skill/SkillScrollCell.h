// A page of the fifteen skill slots, for a list that pages through them as the skill screen shows
// them: the class skills and the three loaded ones, kept up with the record. A tap on a slot
// chooses it on the skill screen.
#pragma once

#include "client/core/Module.h"
#include "client/skill/SkillCell.h"
#include "ui/CellManager.h"

namespace zumel {

class SkillScrollCell : public ScrollCell, public Module {
 public:
  // Any page shows the same slots.
  using Record = int;
  static constexpr Size cellSize{540, 517};

  SkillScrollCell(Core& core, SkillPanel& panel);

  void onUpdate(int /*page*/) { refill(); }
  const CellContainer<SkillCell>& cellContainer() const { return cellContainer_; }

 private:
  void refill();

  CellContainer<SkillCell>& cellContainer_;
};

}  // namespace zumel
