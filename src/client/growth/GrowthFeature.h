// Making the party stronger: training on the character sheet.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class CharacterFeature;
class ItemFeature;
class TrainPanel;

class GrowthFeature : public Module {
 public:
  GrowthFeature(Core& core, ItemFeature& items, CharacterFeature& character);
  ~GrowthFeature();

 private:
  // The sheet shows it on its right whenever it is chosen there.
  std::shared_ptr<TrainPanel> trainPanel_;
};

}  // namespace zumel
