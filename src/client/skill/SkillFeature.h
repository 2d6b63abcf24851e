// Skills and ultimate skills: their screens, the seven elements that pay for the ultimates, the
// menu entries and scripts that open them, and the server's answers to their requests.
#pragma once

#include "client/core/Module.h"
#include "client/skill/EventNames.h"
#include "client/skill/GuideSteps.h"
#include "client/skill/SkillService.h"

namespace zumel {

class SkillFeature : public Module {
 public:
  explicit SkillFeature(Core& core);

 private:
  SkillService service_{core()};
};

}  // namespace zumel
