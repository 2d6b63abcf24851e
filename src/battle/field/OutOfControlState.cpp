#include "battle/field/OutOfControlState.h"

#include <utility>

#include "battle/field/BattleField.h"
#include "battle/field/StateManager.h"

namespace zumel::battle {
namespace {

// A stagger shows only after these frames, and starts over only after the second number, so that a
// flurry of hits makes the victim shudder.
constexpr int flinchDelay = 2;
constexpr int flinchCycle = 4;
constexpr int corpseFrames = 99;

}  // namespace

void OutOfControlState::init() {
  if (behitFrame_ >= flinchCycle) behitFrame_ = 0;
}

void OutOfControlState::exec() {
  obj_.face(std::exchange(dir_, 0));
  obj_.updatePosition(true);
  if (showPose()) return;

  for (const int id : {prop::flyXSpeed, prop::flyYSpeed, prop::flyXA, prop::flyYA}) {
    obj_.setProp(id, 0);
  }
  StateManager& states = obj_.states();
  obj_.reachGround() ? states.setState(states.stand) : states.setState(states.air);
}

bool OutOfControlState::showPose() {
  using enum Condition;
  BuffManager& buffs = obj_.buffs;
  BattleObjView& view = obj_.view;
  if (buffs.has(Dead)) {
    lieDead();
  } else if (buffs.has(Stone)) {
    view.gotoAndStop(view.lastFrame());
  } else if (buffs.has(HitFly)) {
    view.hold("befly");
    if (!obj_.reachGround()) return true;
    buffs.removeBuff(HitFly);
    buffs.addBuff(Down);
    obj_.states().helper.updateDownTime();
    if (buffs.has(Down)) lieDown();
  } else if (buffs.has(Down)) {
    lieDown();
  } else if (buffs.has(Hurt)) {
    view.hold(behitFrame_++ >= flinchDelay ? "behit" : "stand");
  } else if (buffs.has(Sleep)) {
    view.hold("stand");
  } else if (buffs.has(Dizzy)) {
    view.hold("behit");
  } else {
    return false;
  }
  return true;
}

// Characters and pets lie where they fell for the rest of the battle.
void OutOfControlState::lieDead() {
  obj_.view.hold("dead");
  const bool leaves = obj_.group() == Group::Monster || obj_.isProjectile();
  if (leaves && ++deadFrames_ >= corpseFrames) obj_.field().removeObject(obj_);
}

void OutOfControlState::lieDown() {
  obj_.setProp(prop::flyXA, 0);
  obj_.setProp(prop::flyXSpeed, 0);
  obj_.view.hold("dead");
}

}  // namespace zumel::battle
