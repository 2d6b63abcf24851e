// A view of the character sheet's right half: eighteen attributes of the member that is shown.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class PropertyLabel;
class PropertyManager;
class SheetMember;

class DetailPanel : public NodeOf<DetailPanel>, public Module {
 public:
  DetailPanel(const PropertyManager& properties, SheetMember& shown);

 private:
  void reset();

  const PropertyManager& properties_;
  const SheetMember& shown_;
  IdMap<PropertyLabel*> lines_;  // By property id.
};

}  // namespace zumel
