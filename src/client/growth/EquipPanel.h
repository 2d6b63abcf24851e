// The equipment screen, with its tabs: strengthening, advance and gems.
#pragma once

#include "client/core/Panel.h"
#include "client/growth/ForgeTab.h"
#include "rules/Party.h"
#include "ui/Selection.h"

namespace zumel {

class ItemFeature;
class TabStrip;

class EquipPanel : public Panel {
 public:
  enum Tab { StrengthenTab = 1, CreateTab, GemTab };

  EquipPanel(Core& core, ItemFeature& items, Selection<PartySlot>& gemChoice);

  void selectPage(int tab);
  int currentIndex() const;
  // Offers the way to more gold.
  void askForGold();

 private:
  void onClose() override;

  ForgeHighlight highlight_;
  TabStrip* tabs_;
  std::vector<Node*> views_;
};

}  // namespace zumel
