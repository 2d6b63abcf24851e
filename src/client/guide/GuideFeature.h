// What points the player onward: the tutorial, its prompts, badges, goals, and the hub.
#pragma once

#include "client/guide/EquipTipLogic.h"
#include "client/guide/GoalLogic.h"
#include "client/guide/GuideLogic.h"
#include "client/guide/MarkLogic.h"
#include "client/guide/SkillTipLogic.h"
#include "client/guide/WelcomeLogic.h"

namespace zumel {

class GameScene;
class TooltipManager;

class GuideFeature : public Module {
 public:
  // A character that was created in this login is welcomed.
  GuideFeature(Core& core, GameScene& scene, QuestTrace& trace, TooltipManager& tooltips,
               bool newCharacter);

  GuideLogic& guide() { return guide_; }

 private:
  GuideLogic guide_{core()};
  MarkLogic marks_{core()};
  GoalLogic goals_{core()};
  EquipTipLogic equipTips_{core(), guide_};
  SkillTipLogic skillTips_;
  WelcomeLogic welcome_;
};

}  // namespace zumel
