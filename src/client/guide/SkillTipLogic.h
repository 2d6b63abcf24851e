// Offers to learn the first skill that the character's level allows and that it does not own.
#pragma once

#include <set>

#include "client/core/Module.h"

namespace zumel {

class QuestTrace;

class SkillTipLogic : public Module {
 public:
  SkillTipLogic(Core& core, QuestTrace& trace);

  void showSkillTip() const;

 private:
  QuestTrace& trace_;
  // The skills that a prompt has asked to learn. Two prompts of one skill may be tapped before
  // the record says that it is learned, and the second must not buy a second level.
  mutable std::set<Id> asked_;
};

}  // namespace zumel
