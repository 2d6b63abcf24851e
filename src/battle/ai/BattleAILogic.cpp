/*
 * Compares the object's present place with a goal and makes at most one command for each call:
 * none when there is nothing to do, otherwise a move, an attack, or a move that carries the attack
 * with it. Attacks first ask the manager for the skill's span, and without one they end there.
 */
#include "battle/ai/BattleAILogic.h"

#include <cmath>

#include "base/Log.h"
#include "battle/BattleConfig.h"
#include "battle/PositionUtil.h"

namespace zumel::battle {

using enum AIMove::Way;
using namespace PositionUtil;

bool BattleAILogic::issue(const auto& command) {
  self_.addCommandDirect(command);
  return true;
}

bool BattleAILogic::gotoCoordinate(AIMove::Way way, Coordinate point) {
  const auto here = self_.place();
  const auto gait = self_.gait();
  // Flying is about height alone: x is not compared, and dir carries the vertical direction with
  // its sign turned round.
  if (way == Fly) {
    if (inPlaceY(point.y, here.groundHeight, gait.flySpeedY)) return false;
    return issue(AIMove{Fly, -getDirection(point.y, here.groundHeight), 0, point});
  }
  if (inPlaceX(point.x, here.x, way == Walk ? gait.walkSpeed : gait.runSpeed)) return false;
  return issue(AIMove{way, getDirection(point.x, here.x), 0, point});
}

bool BattleAILogic::gotoGameObjects(AIMove::Way way, const AIObjects& objects) {
  if (objects.empty()) return false;
  const double x = self_.place().x, targetX = objects.front()->place().x;
  const auto gait = self_.gait();
  const double nearEnough = way == Walk ? gait.walkSpeed : gait.runSpeed + gait.followOffx;
  if (inPlaceX(targetX, x, nearEnough)) return false;
  return issue(AIMove{.way = way == Walk ? Walk : Run,
                      .dir = getDirection(targetX, x),
                      .gameObj = objects.front()});
}

bool BattleAILogic::attackDirect(const Id& skillId, double battleTime) {
  if (!manager_.getSkillSpan(skillId)) return false;
  logPrint("BattleAILogic.attackDirect 1", skillId, self_.ID(), battleTime);
  return issue(AIAction{skillId});
}

bool BattleAILogic::attackCoordinate(const Id& skillId, Coordinate point) {
  if (!manager_.getSkillSpan(skillId)) return false;
  const double x = self_.place().x;
  if (inPlaceX(point.x, x, self_.gait().runSpeed)) return issue(AIAction{skillId});
  const int dir = getDirection(point.x, x);
  return issue(AIMove{.dir = dir, .position = point, .action = AIAction{skillId, dir}});
}

bool BattleAILogic::attackGameObjects(const Id& skillId, AIObjects objects) {
  const auto span = manager_.getSkillSpan(skillId);
  // The dead go first, so that the draw falls among the living: with three left, a random 100
  // gives 100 % 3 = 1, the second. A single one takes no random number.
  std::erase_if(objects, [](const AIObject* object) { return object->isDead(); });
  if (!span || objects.empty()) return false;
  AIObject& target = *objects[objects.size() > 1 ? self_.random() % objects.size() : 0];
  self_.setTarget(target);

  const auto here = self_.place(), there = target.place();
  const double scale = self_.gait().dataScale;
  // With a span of 2 to 10 and a scale of 20, the limits are 40 and 200; at a distance of 30 the
  // object backs off, at 250 it closes in.
  const double nearest = span->minregion * scale, farthest = span->maxregion * scale;
  const double distance = std::abs(there.x - here.x);
  const AIAction action{skillId, getDirection(there.x, here.x)};
  if (inSpanX(there.x, here.x, nearest, farthest) &&
      std::abs(there.pz - here.pz) <= BattleConfig::depthReach) {
    return issue(action);
  }
  // With a nearest of 0 no distance is too near; otherwise an object standing on its target but
  // out of depth reach would turn away. The action keeps facing the target either way.
  const bool backOff = distance <= nearest && nearest != 0;
  return issue(AIMove{.dir = backOff ? -action.dir : action.dir,
                      .direx = getDirection(there.pz, here.pz),
                      .gameObj = &target,
                      .action = action});
}

}  // namespace zumel::battle
