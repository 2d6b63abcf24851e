// A page of the character sheet: one party member's figure, equipment and four main attributes.
#pragma once

#include "client/character/PropertyManager.h"
#include "client/item/ItemCells.h"
#include "ui/CellManager.h"

namespace zumel {

class ItemFeature;
class MemberFigure;

class CharCell : public ScrollCell, public Module {
 public:
  using Record = PartyMember;
  static constexpr Size cellSize{430, 470};

  CharCell(ItemFeature& items, const PropertyManager& properties);

  void onUpdate(const PartyMember& member);

 private:
  void refresh();
  void setProperty();

  ItemFeature& items_;
  const PropertyManager& properties_;
  PartyMember member_;

  MemberFigure* figure_;
  Label* name_;
  Label* level_;
  CellContainer<EquipCell>* slots_;
  std::vector<Label*> values_;
};

}  // namespace zumel
