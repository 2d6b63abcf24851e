/*
 * Registers the guide's screens by name and ties its parts to the scene: entering starts the
 * badges, goals, skill tip and welcome, and a walk order restarts the wait for the quest hint.
 */
#include "client/guide/GuideFeature.h"

#include "client/guide/GoalPanel.h"
#include "client/guide/WelcomePanel.h"
#include "client/guide/WybqPanel.h"
#include "client/world/GameScene.h"

namespace zumel {

GuideFeature::GuideFeature(Core& core, GameScene& scene, QuestTrace& trace,
                           TooltipManager& tooltips, bool newCharacter)
    : Module(core), skillTips_(core, trace), welcome_(core, newCharacter) {
  core.screens.add<GoalPanel>("GoalPanel", tooltips);
  core.screens.add<WybqPanel>("WybqPanel");
  core.screens.add<WelcomePanel>("WelcomePanel");

  keep(scene.entered.connect([this] {
    // Badges come first here, then the goal button's shine.
    marks_.start();
    goals_.onGoalChange();
    skillTips_.showSkillTip();
    welcome_.enterScene();
  }));
  keep(scene.walkOrdered.connect([this] { guide_.showQuestTraceArrow(); }));
}

}  // namespace zumel
