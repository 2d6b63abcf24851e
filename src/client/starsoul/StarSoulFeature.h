// Star souls: the character sheet's tab that they are worn from, their tooltips, astrology, which
// draws them, and the server's word on an advance.
#pragma once

#include "client/character/SheetMember.h"
#include "client/starsoul/AstrologyLogic.h"
#include "client/starsoul/WainService.h"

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
  WainService service_;
  std::shared_ptr<Node> tab_;
};

}  // namespace zumel
