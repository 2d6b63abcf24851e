// Turns the AI's decisions into commands. Each call answers whether it has made one, which the AI
// then has to wait for.
#pragma once

#include "battle/ai/AIManager.h"

namespace zumel::battle {

class BattleAILogic {
 public:
  BattleAILogic(AIObject& self, AIManager& manager) : self_(self), manager_(manager) {}

  // No command when it is there already, or nearer than one frame's move.
  bool gotoCoordinate(AIMove::Way way, Coordinate point);
  // After the first of the objects.
  bool gotoGameObjects(AIMove::Way way, const AIObjects& objects);

  bool attackDirect(const Id& skillId, double battleTime);
  bool attackCoordinate(const Id& skillId, Coordinate point);
  // Draws one of the living, and first runs into the skill's span if it is too far or too near.
  bool attackGameObjects(const Id& skillId, AIObjects objects);

 private:
  bool issue(const auto& command);

  AIObject& self_;
  AIManager& manager_;
};

}  // namespace zumel::battle
