// VIP: the levels with their gifts, and the free diamonds that grow with them.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class ItemFeature;

class VipFeature : public Module {
 public:
  VipFeature(Core& core, ItemFeature& items);
};

}  // namespace zumel
