// A list with one page for each member of the battle party, which follows the party as it changes.
#pragma once

#include "client/core/Module.h"
#include "rules/Party.h"
#include "ui/ScrollPanel.h"

namespace zumel {

class PartyPager : public NodeOf<PartyPager, ScrollPanel<PartyMember>>, public Module {
 public:
  PartyPager(Core& core, const CellType<PartyMember>& pages);

  // The page on which the list last came to rest, and its member if there is one.
  int pageIndex() const { return pageIndex_; }
  std::optional<PartyMember> member() const;
  // A page past the party sends nothing.
  void requestForMember(const Request& ofCharacter, const Request& ofPet,
                        Value::List arguments) const;

  // The list has come to rest on a page, maybe the same.
  Signal<> turned;

 private:
  void initCharData() { setData(PetLogic::generateBattlePetData(player())); }

  int pageIndex_ = 1;
};

}  // namespace zumel
