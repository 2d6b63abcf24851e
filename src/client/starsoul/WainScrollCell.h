// A page of the star-soul tab: the seven souls that one party member wears.
#pragma once

#include "client/starsoul/WainCells.h"
#include "rules/Party.h"
#include "ui/CellManager.h"

namespace zumel {

class ItemLogic;

class WainScrollCell : public ScrollCell, public Module {
 public:
  using Record = PartyMember;
  static constexpr Size cellSize{422, 512};
  static constexpr int shownSlots = 7;

  WainScrollCell(const ItemLogic& items, TooltipManager& tooltips);

  void onUpdate(const PartyMember& member);

 private:
  void initWainData();

  const ItemLogic& items_;
  PartyMember member_;
  Label& name_;
  CellContainer<WainOnCell>& cellContainer_;
};

}  // namespace zumel
