// The tooltips of a star soul: its level, its experience towards the next and what it gives. One
// for a soul in the bag, which is worn, sold or advanced from it, and one for a soul that a party
// member wears.
#pragma once

#include "client/item/Tooltip.h"

namespace zumel {

class SheetMember;
class WainLogic;

class WainTooltipBase : public Tooltip {
 public:
  // Rewrites the level, the experience and the bonus. The slot that requests name stays.
  void update(const Value& soul);

 protected:
  WainTooltipBase(Core& core, std::string name, const WainLogic& souls);

 private:
  void fill(const Row& item) override;
  // Only the level and the experience move while the soul stays.
  void onSlotChange(const Value& item) override { update(item); }

  const WainLogic& souls_;
  Color color_;
  Label* exp_ = nullptr;
  Label* bonus_ = nullptr;
};

// In the soul bag.
class WainTooltip : public WainTooltipBase {
 public:
  WainTooltip(Core& core, const WainLogic& souls, const SheetMember& shown);
};

// Worn by whomever the star-soul tab shows.
class WainOnTooltip : public WainTooltipBase {
 public:
  WainOnTooltip(Core& core, const WainLogic& souls, SheetMember& shown);
};

}  // namespace zumel
