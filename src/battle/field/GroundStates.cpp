/*
 * Runs an object's standing, walking, running and guarding, one exec per frame. The moving states
 * step first, then test for arrival, and then take a new command. Their target and direction live
 * in the shared command data, which a run towards a skill's target rewrites each frame to steer
 * the next one. Standing, walking and running also let the break gauges decay, which guarding does
 * not.
 */
#include "battle/field/GroundStates.h"

#include <cmath>

#include "base/StringUtil.h"
#include "battle/PositionUtil.h"
#include "battle/field/BattleField.h"
#include "battle/field/BreakManager.h"
#include "battle/field/ObjectAI.h"
#include "battle/field/StateManager.h"
#include "data/Row.h"

namespace zumel::battle {

using enum CommandConfig;

StandState::StandState(BattleObj& obj) : BattleState(obj, BattleStateConfig::STAND) {
  const Row* creature = obj.data().creature;
  // The array then stays empty, and exec starts no stand skill.
  if (!creature || !creature->has("StandSkill")) return;
  for (const Id& id : split(creature->text("StandSkill"), "|")) {
    standSkillArray_.push_back(obj.field().design().skill(id));
  }
}

void StandState::init() {
  finishAIAction();
  obj_.view.play("stand");
  obj_.states().air.landReset();
}

void StandState::exec() {
  obj_.view.play(obj_.reachGround() ? "stand" : "walk");
  BreakManager::progressBreakValue(obj_);
  // The test for an empty array also protects the remainder below from dividing by zero.
  if (obj_.ai() && !standSkillArray_.empty() && obj_.states().helper.justStand()) {
    addCommandDirect(Command::action(standSkillArray_[obj_.random() % standSkillArray_.size()]));
  }
  const CommandPtr command = getObjCommand();
  // Leaves before handle, so an object that cannot fly stays standing.
  if (command && command->type == FLY && !obj_.canFly()) return;
  handle(command, {RUN, WALK, JUMP, DEFEND, FLY});
}

void MoveState::showMove(std::string_view act) {
  obj_.view.play(obj_.reachGround() ? act : "fly");
  obj_.face(data->dir);
}

// A buff's veto ends the AI's action but not the frame: the callers still check arrival and take
// commands.
bool MoveState::mayMove() {
  if (obj_.buffs.beforeMove()) return true;
  finishAIAction();
  return false;
}

void MoveState::checkArrival(double speed) {
  // A fixed position takes precedence over a followed object. Speed serves as the margin, since a
  // step of 5 could pass over the exact spot.
  if (data->pos) {
    if (!PositionUtil::inPlaceX(obj_.x(), data->pos->x, speed)) return;
    return data->nextAction ? addCommandDirect(data->nextAction) : arrive();
  }
  const BattleObj* followed = data->battleObj;
  if (!followed || !PositionUtil::inPlaceX(obj_.x(), followed->x(), speed + obj_.followOffx())) {
    return;
  }
  arrive();
  if (obj_.ai()) obj_.ai()->decideNow();
}

void MoveState::takeCommand(CommandConfig own, CommandConfig other) {
  const CommandPtr command = getObjCommand();
  // A command of the state's own type just replaces its data, without going through handle.
  if (command && command->type == own) return adopt(command);
  handle(command, {other, STAND, JUMP, DEFEND});
}

void WalkState::init() { showMove("walk"); }

void WalkState::exec() {
  BreakManager::progressBreakValue(obj_);
  showMove("walk");
  const double speed = obj_.getProp(prop::walkSpeed);
  if (mayMove()) obj_.moveForward(speed);
  checkArrival(speed);
  takeCommand(WALK, RUN);
}

void RunState::init() {
  showMove("run");
  obj_.states().air.landReset();
}

void RunState::exec() {
  BreakManager::progressBreakValue(obj_);
  showMove("run");
  const double speed = obj_.reachGround() ? obj_.runSpeed() : obj_.flySpeedX();
  if (mayMove()) {
    // A direction of 0, as closeIn may set, holds this axis still while the other goes on.
    obj_.setX(obj_.x() + data->dir * speed);
    obj_.setPz(obj_.pz() + data->direx * speed * BattleConfig::depthPace);
  }
  // With a skill to follow, the skill's reach decides when the run ends, not a spot.
  if (data->battleObj && data->nextAction && data->nextAction->skill) {
    closeIn(*data->battleObj, data->nextAction);
  } else {
    checkArrival(speed);
  }
  takeCommand(RUN, WALK);
}

// Starts the action if the target is within its reach, and else aims the next frame's move.
void RunState::closeIn(const BattleObj& target, const CommandPtr& action) {
  const double scale = obj_.data().dataScale;
  const double nearest = action->skill->minregion * scale;
  const double farthest = action->skill->maxregion * scale;
  const double dx = std::abs(obj_.x() - target.x());
  const bool inSpan = PositionUtil::inSpanX(obj_.x(), target.x(), nearest, farthest);
  const bool inLane = std::abs(obj_.pz() - target.pz()) <= BattleConfig::depthReach;
  const int towards = getDirection(target.x(), obj_.x());
  if (inSpan && inLane) {
    action->dir = towards;
    return addCommandDirect(action);
  }

  // At the right edge the run turns back even if the target is too near, since backing off would
  // press against the edge.
  if (obj_.x() >= obj_.field().width()) {
    data->dir = -1;
  } else {
    // With a reach of 100 to 200, a distance of 60 backs away and 250 closes in. At 150 in the
    // wrong lane, only the depth changes.
    data->dir = inSpan ? 0 : dx < nearest ? -towards : towards;
  }
  data->direx = inLane ? 0 : getDirection(target.pz(), obj_.pz());
}

void DefendState::init() {
  obj_.view.play("defend");
  // Paired with the removal in clear, so the condition lasts as long as the state.
  obj_.buffs.addBuff(Condition::Defend);
}

void DefendState::exec() {
  obj_.view.play("defend");
  handle(getObjCommand(), {STAND});
}

void DefendState::clear() { obj_.buffs.removeBuff(Condition::Defend); }

}  // namespace zumel::battle
