// The server's word on a claim of the login and of the first week's gifts.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class RewardService : public Module {
 public:
  explicit RewardService(Core& core);
};

}  // namespace zumel
