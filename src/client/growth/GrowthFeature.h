// Making the party stronger: training on the character sheet, and the equipment screen, where
// equipment is strengthened, advanced and set with gems.
#pragma once

#include "client/core/Module.h"
#include "rules/Party.h"
#include "ui/Selection.h"

namespace zumel {

class CharacterFeature;
class EquipPanel;
class ItemFeature;
class TrainPanel;

class GrowthFeature : public Module {
 public:
  GrowthFeature(Core& core, ItemFeature& items, CharacterFeature& character);
  ~GrowthFeature();

  // The equipment into which the gem tooltips set gems.
  Selection<PartySlot> gemChoice;

 private:
  EquipPanel& openEquipPanel(int tab) const;
  // Whoever changed what a slot holds, more gems or fewer are a success to tell.
  void showGemEffect(const Event& change) const;

  // The sheet shows it on its right whenever it is chosen there.
  std::shared_ptr<TrainPanel> trainPanel_;
};

}  // namespace zumel
