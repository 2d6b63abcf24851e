// Star souls: the character sheet's tab that they are worn from, their tooltips, and astrology,
// which draws them.
#pragma once

#include "client/character/SheetMember.h"
#include "client/starsoul/AstrologyLogic.h"

namespace zumel {

class CharacterFeature;
class ItemFeature;

class StarSoulFeature : public Module {
 public:
  StarSoulFeature(Core& core, ItemFeature& items, CharacterFeature& character);

  // Whom the tab shows, and so whom the tooltips' requests are about.
  SheetMember shown;
  AstrologyLogic astrology;

 private:
  std::shared_ptr<Node> tab_;
};

}  // namespace zumel
