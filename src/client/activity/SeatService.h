// The world server's word on the training seats: some that changed, or all of them.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class SeatLogic;

class SeatService : public Module {
 public:
  SeatService(Core& core, SeatLogic& seats);
};

}  // namespace zumel
