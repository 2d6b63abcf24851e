#include "client/fight/ControlCircle.h"

#include <utility>

#include "client/fight/SkillPad.h"
#include "engine/Sprite.h"

namespace zumel {
namespace {

constexpr double deadZone = 5;
constexpr double reach = 60;
// A finger that moves steers from anywhere in here, wherever it came down.
constexpr Rect steeringArea{0, 0, 260, 260};

}  // namespace

ControlCircle::ControlCircle(Engine& engine, const SkillPad& skillPad)
    : NodeOf(engine), skillPad_(skillPad) {
  add<Sprite>("res/others/padUp.png").at(center);
  knob_ = &add<Sprite>("res/others/padButton.png").at(center);
  enableTouch(defaultPriority);
}

int ControlCircle::getDir() const {
  const double x = knob_->position().x;
  return (x > center.x) - (x < center.x);
}

std::optional<Id> ControlCircle::takeSkill() {
  const std::optional<Id> pressed = std::exchange(untaken_, std::nullopt);
  return tapSkill_ ? tapSkill_ : pressed;
}

void ControlCircle::disable() {
  enabled_ = false;
  release();
}

bool ControlCircle::onTouch(const Touch& touch) {
  if (!enabled_) return false;
  knob_->stopAllActions();
  if (touch.phase == Touch::Phase::Began || touch.phase == Touch::Phase::Moved) {
    steer(touch);
    decideSkill(touch.location);
  } else {
    release();
  }
  return true;
}

void ControlCircle::steer(const Touch& touch) {
  const Point offset = touch.location - center;
  const double distance = offset.length();
  const bool steers = touch.phase == Touch::Phase::Began ? distance >= deadZone && distance <= reach
                                                         : steeringArea.contains(touch.location);
  if (steers)
    knob_->setPosition(center + (distance > reach ? offset * (reach / distance) : offset));
}

void ControlCircle::decideSkill(Point point) {
  for (const SkillPad::Slot& slot : skillPad_.slots()) {
    if (skillPad_.covers(slot, point) && tapSkill_ != slot.skill) untaken_ = tapSkill_ = slot.skill;
    // Only the first slot, the attack, takes over from a skill that is held.
    if (tapSkill_) return;
  }
}

void ControlCircle::release() {
  tapSkill_.reset();
  knob_->run(moveTo(0.1, center));
}

}  // namespace zumel
