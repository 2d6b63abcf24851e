// The gem tab: an equipment of the party is chosen, its four sockets show beside the gem bag, and
// the gems' tooltips set gems into it and take them out.
#pragma once

#include "client/character/SheetMember.h"
#include "client/growth/WornPage.h"
#include "client/item/ItemCells.h"
#include "rules/Party.h"
#include "ui/ScrollPanel.h"
#include "ui/Selection.h"

namespace zumel {

class EquipGemPanel;
class ItemFeature;
class PartyPager;

// A worn slot of this tab, which chooses its equipment instead of showing it.
class GemEquipCell : public EquipCell {
 public:
  GemEquipCell(TooltipManager& tooltips, EquipGemPanel& tab, int slot);

  void setData(const SlotItem& slot);
  void onTap() override;

 private:
  EquipGemPanel& tab_;
  SelectionMark& mark_;
};

// One party member's eight worn slots.
class GemScrollCell : public WornPage {
 public:
  static constexpr Size cellSize{400, 235};

  GemScrollCell(ItemFeature& items, EquipGemPanel& tab);
};

class EquipGemPanel : public NodeOf<EquipGemPanel>, public Module {
 public:
  // `chosen` is kept by the feature, since the gem tooltips act on it too.
  EquipGemPanel(Core& core, ItemFeature& items, Selection<PartySlot>& chosen);

  // Nothing clears the choice.
  void reset(std::optional<PartySlot> slot);
  const Selection<PartySlot>& chosen() const { return chosen_; }
  int getPageIndex() const;

 private:
  void addBag(ItemFeature& items);
  void redraw();

  ItemFeature& items_;
  Selection<PartySlot>& chosen_;
  SheetMember shown_;
  Sprite* icon_;
  CellContainer<GemCell>* gemContainer_;
};

}  // namespace zumel
