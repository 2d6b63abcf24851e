// The server's answers to the requests of the skill screen and of the seven elements.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class SkillService : public Module {
 public:
  explicit SkillService(Core& core);
};

}  // namespace zumel
