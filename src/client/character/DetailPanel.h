// A view of the character sheet's right half: eighteen attributes of the member that is shown.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class PartyPager;
class PropertyLabel;
class PropertyManager;

class DetailPanel : public NodeOf<DetailPanel>, public Module {
 public:
  DetailPanel(const PropertyManager& properties, PartyPager& party);

 private:
  void reset();

  const PropertyManager& properties_;
  const PartyPager& party_;
  IdMap<PropertyLabel*> lines_;  // By property id.
};

}  // namespace zumel
