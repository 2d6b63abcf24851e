// A page of the party for the strengthening and advance tabs: one member's eight worn slots in a
// ring, under the member's name.
#pragma once

#include "client/core/Module.h"
#include "client/growth/WornPage.h"
#include "client/item/SlotItem.h"
#include "rules/Party.h"
#include "ui/CellContainer.h"
#include "ui/CellManager.h"

namespace zumel {

class ForgeTab;
class ItemFeature;
class Label;
class SelectionMark;
class Sprite;

// One worn slot, over the outline of what belongs there.
class StrengthenEquipCell : public SlotCell, public Module {
 public:
  using Record = SlotItem;
  static constexpr Size cellSize{108, 128};
  static constexpr const char* backgroundImage = "res/ui/item/strengthen.png";

  StrengthenEquipCell(ForgeTab& tab, int slot);

  void setData(const SlotItem& slot);
  void onTap() override;

 private:
  std::optional<PartySlot> partySlot() const;

  ForgeTab& tab_;
  SlotItem data_;
  Sprite& icon_;
  SelectionMark& mark_;
};

class EquipStrengthenCell : public WornPage {
 public:
  static constexpr Size cellSize{420, 510};

  EquipStrengthenCell(ItemFeature& items, ForgeTab& tab);
};

}  // namespace zumel
