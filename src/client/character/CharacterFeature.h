// The party's attributes and combat power, and the screens that show them.
#pragma once

#include "client/character/PropertyManager.h"

namespace zumel {

class CharacterFeature {
 public:
  explicit CharacterFeature(Core& core) : properties(core) {}

  PropertyManager properties;
};

}  // namespace zumel
