// The server's word on a training of the mount: a critical one, and the experience that it gave.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class RideService : public Module {
 public:
  explicit RideService(Core& core);
};

}  // namespace zumel
