// Offers to learn the first skill that the character's level allows and that it does not own.
#pragma once

#include <set>

#include "client/core/Module.h"

namespace zumel {

class QuestTrace;

class SkillTipLogic : public Module {
 public:
  SkillTipLogic(Core& core, QuestTrace& trace);

  void showSkillTip();

 private:
  QuestTrace& trace_;
  // The skills that a prompt has asked to learn since the level last rose. Two prompts of one
  // skill may be tapped before the record says that it is learned, and the second must not buy a
  // second level; a refused one is asked again at the next level.
  std::set<Id> asked_;
};

}  // namespace zumel
