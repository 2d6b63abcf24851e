// The constellations: their screen, and the menu entry and script that open it.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class HolywarFeature : public Module {
 public:
  explicit HolywarFeature(Core& core);
};

}  // namespace zumel
