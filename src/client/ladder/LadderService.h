// The server's word on the ladder: a new list of opponents, and the player's own place.
#pragma once

#include "client/ladder/LadderModel.h"

namespace zumel {

class LadderService : public Module {
 public:
  LadderService(Core& core, LadderModel& model);
};

}  // namespace zumel
