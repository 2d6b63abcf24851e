// A list with one page for each member of the battle party, which follows the party as it changes
// and tells the sheet's member on which page it comes to rest.
#pragma once

#include "client/core/Module.h"
#include "rules/Party.h"
#include "ui/ScrollPanel.h"

namespace zumel {

class SheetMember;

class PartyPager : public NodeOf<PartyPager, ScrollPanel<PartyMember>>, public Module {
 public:
  PartyPager(Core& core, const CellType<PartyMember>& pages, SheetMember& shown);

 private:
  void initCharData() { setData(PetLogic::generateBattlePetData(player())); }
};

}  // namespace zumel
