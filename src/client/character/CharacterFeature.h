// The party's attributes and combat power, and the screens that show them.
#pragma once

#include "client/character/CharPanel.h"
#include "client/character/PropertyManager.h"
#include "client/character/SheetMember.h"

namespace zumel {

class CharacterFeature : public Module {
 public:
  CharacterFeature(Core& core, ItemFeature& items);

  PropertyManager properties;
  SheetMember sheetMember;
  SheetGuests sheetGuests;

 private:
  CharPanel& toggleSheet(CharPanel::Tab tab) const;
};

}  // namespace zumel
