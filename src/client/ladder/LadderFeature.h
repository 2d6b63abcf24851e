// The arena ladder: the place and opponents that the server sends, and the ladder screen.
#pragma once

#include "client/ladder/LadderService.h"

namespace zumel {

class PropertyManager;

class LadderFeature {
 public:
  LadderFeature(Core& core, const PropertyManager& properties);

  LadderModel model;

 private:
  LadderService service_;
};

}  // namespace zumel
