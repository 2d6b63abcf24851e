// Offers to learn the first skill that the character's level allows and that it does not own.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class QuestTrace;

class SkillTipLogic : public Module {
 public:
  SkillTipLogic(Core& core, QuestTrace& trace);

  void showSkillTip() const;

 private:
  QuestTrace& trace_;
};

}  // namespace zumel
