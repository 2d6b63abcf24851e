// The mystery shop: six offers that the server chooses and replaces every day, or at once for
// diamonds.
#pragma once

#include "client/core/Panel.h"
#include "client/shop/MysteryCell.h"

namespace zumel {

class MysteryPanel : public Panel {
 public:
  static constexpr int slots = 6;

  MysteryPanel(Core& core, TooltipManager& tooltips);

  // The offers of the record, slot by slot.
  std::vector<MysteryOffer> offers() const;

 private:
  void reset(const Value& = {}) override;

  CellContainer<MysteryCell>* cellContainer_;
};

}  // namespace zumel
