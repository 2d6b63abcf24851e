/*
 * Moves an object that is off the ground, one step per frame. Both states move first and read the
 * command afterwards, so steering or a further jump shows in the next frame's motion. AirState
 * reads its speeds back from the object's properties after each step and keeps them when an attack
 * interrupts the jump. Reaching the ground hands the object to the stand state.
 */
#include "battle/field/AirStates.h"

#include "battle/PositionUtil.h"
#include "battle/field/BattleObj.h"
#include "battle/field/BreakManager.h"
#include "battle/field/CostScript.h"
#include "battle/field/StateManager.h"

namespace zumel::battle {
namespace {

using enum CommandConfig;

constexpr int maxAirActions = 100;

}  // namespace

void AirState::init() {
  // A jump, which has data, waits for the first move to take off; a fall counts as taken off and
  // keeps the flight speeds that the object has.
  inited_ = !data;
  if (!data) finishAIAction();
  showPose();
}

void AirState::clear() {
  obj_.lastCommand = nullptr;
  directionEx_ = 0;
}

void AirState::exec() {
  move();
  const CommandPtr command = getObjCommand();
  if (!command) return;
  if (command->type == JUMP) {
    jumpAgain(command);
  } else if (command->type == RUN) {
    obj_.face(command->dir);
    // The drift in depth lasts until another RUN command or clear changes it.
    directionEx_ = command->direx;
  } else if (command->type == ACTION) {
    tryAction(command);
  }
}

void AirState::showPose() {
  obj_.view.play("stand");
  obj_.view.gotoAndStop(ys_ > 0 ? 1 : 0);
}

void AirState::takeOff(double ys) {
  inited_ = true;
  ys_ = ys;
  obj_.face(data->dir);
  obj_.setProp(prop::flyXSpeed, data->dir != 0 ? xs_ : 0);
  obj_.setProp(prop::flyYSpeed, ys);
}

void AirState::move() {
  showPose();
  // A jump that is taken up again in mid-air, after an attack, is only a fall.
  if (!inited_) takeOff(obj_.reachGround() ? JUMP_Y : 0);
  BreakManager::progressBreakValue(obj_);
  obj_.updatePosition(false);
  obj_.setPz(obj_.pz() + directionEx_ * obj_.runSpeed() * BattleConfig::depthPace);
  xs_ = obj_.getProp(prop::flyXSpeed);
  ys_ = obj_.getProp(prop::flyYSpeed);
  if (!obj_.reachGround()) return;

  obj_.path = nullptr;
  data = nullptr;
  obj_.states().setState(obj_.states().stand);
  // Without this the next jump would set off with the horizontal speed left over from this one.
  xs_ = JUMP_X;
  ys_ = JUMP_Y;
}

void AirState::jumpAgain(const CommandPtr& command) {
  if (jumpCount_ >= obj_.getProp(prop::airJumps) || command == obj_.lastCommand) return;
  if (!CostScript::jumpCost(obj_)) return;
  adopt(command);
  xs_ = JUMP_X;
  takeOff(JUMP_Y);
  ++jumpCount_;
}

void AirState::tryAction(const CommandPtr& command) {
  // Refused tries count too, so after 100 of them since landReset the next is turned away without
  // asking mayStart.
  if (actionCount_ >= maxAirActions) return resetAIState();
  if (mayStart(*command)) {
    command->dir = 0;
    obj_.doCommand(command);
  } else {
    resetAIState();
  }
  ++actionCount_;
}

void FlyingState::init() {
  if (!data) finishAIAction();
  obj_.view.play("fly");
}

void FlyingState::clear() { obj_.lastCommand = nullptr; }

void FlyingState::exec() {
  move();
  const CommandPtr command = getObjCommand();
  if (!command || (command->type != FLY && command->type != STAND)) {
    return handle(command, {RUN, WALK});
  }
  adopt(command);
  if (command->type == STAND) data = nullptr;
}

void FlyingState::move() {
  const double speed = obj_.flySpeedY();
  if (data) obj_.y += data->dir * speed;
  if (obj_.reachGround()) {
    obj_.fixGround();
    obj_.states().setState(obj_.states().stand);
  } else {
    obj_.view.play("fly");
  }
  BreakManager::progressBreakValue(obj_);

  const Command* flight = obj_.lastCommand.get();
  // Only a FLY command with a position can arrive. The check gets the length of one step, since y
  // moves in whole steps and may skip the exact height.
  if (!flight || flight->type != FLY || !flight->pos) return;
  if (PositionUtil::inPlaceY(obj_.groundHeight(), flight->pos->y, speed)) arrive();
}

}  // namespace zumel::battle
