// The shops: the three currency shops and the mystery shop, and the ways that lead to them.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class TooltipManager;

class ShopFeature : public Module {
 public:
  ShopFeature(Core& core, TooltipManager& tooltips);
};

}  // namespace zumel
