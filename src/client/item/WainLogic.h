// What the star-soul screens read from the record. The worn souls come from ItemLogic.
#pragma once

#include <array>

#include "client/item/ItemLogic.h"

namespace zumel {

class WainLogic : public Module {
 public:
  static constexpr int tiers = 5;
  // Whatever the record gives for the two capacities.
  static constexpr int tempSlots = 12;
  static constexpr int bagSlots = 16;

  struct Progress {
    double neededExp = 0;  // For the next level.
    double bonus = 0;      // At the present one.
  };

  explicit WainLogic(const ItemLogic& items) : Module(items.core()), items_(items) {}

  // Which tiers of astrology are lit.
  std::array<bool, tiers> getWainBtnList() const;
  SlotItems generateWainTempList() const { return list(bags::wainTemp, tempSlots); }
  SlotItems generateWainBagDataList() const { return list(bags::wainBag, bagSlots); }
  Progress getNext(const Value& soul) const;

 private:
  SlotItems list(const BagType& bag, int slots) const;

  const ItemLogic& items_;
};

}  // namespace zumel
