/*
 * Turns fingers and keys into one steering direction and one skill for the battle's next frame.
 * Both sources write the same state: the knob's position, which getDir() reads back, the skill now
 * held in tapSkill_, and the last press not yet handed out in untaken_. When a touch ends, keys
 * that are still down take over again.
 */
#include "client/fight/ControlCircle.h"

#include <algorithm>
#include <utility>

#include "client/fight/SkillPad.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"

namespace zumel {
namespace {

constexpr double deadZone = 5;
constexpr double reach = 60;
// A finger that moves steers from anywhere in here, wherever it came down.
constexpr Rect steeringArea{0, 0, 260, 260};

using enum SkillPad::Place;
const ControlCircle::KeyBinding bindings[] = {
    {Scancode::Left, {-1, 0}, {}, "←"}, {Scancode::Right, {1, 0}, {}, "→"},
    {Scancode::Up, {0, 1}, {}, "↑"},    {Scancode::Down, {0, -1}, {}, "↓"},
    {Scancode::W, {0, 1}, {}, "W"},     {Scancode::A, {-1, 0}, {}, "A"},
    {Scancode::S, {0, -1}, {}, "S"},    {Scancode::D, {1, 0}, {}, "D"},
    {Scancode::J, {}, Attack, "J"},     {Scancode::K, {}, Skill1, "K"},
    {Scancode::L, {}, Skill2, "L"},     {Scancode::I, {}, Skill3, "I"},
    {Scancode::U, {}, Ultimate, "U"},   {Scancode::Space, {}, Forward, "Space"},
};

}  // namespace

std::span<const ControlCircle::KeyBinding> ControlCircle::keyBindings() { return bindings; }

ControlCircle::ControlCircle(Engine& engine, const SkillPad& skillPad)
    : NodeOf(engine), skillPad_(skillPad) {
  add<Sprite>("res/others/padUp.png").at(center);
  knob_ = &add<Sprite>("res/others/padButton.png").at(center);
  enableTouch(defaultPriority);
  keys_ = engine.keyChanged.connect([this](Scancode key, bool down) { pressKey(key, down); });
}

// Only the sign of the horizontal offset counts, so the knob still steers during its 0.1 second
// glide home.
int ControlCircle::getDir() const {
  const double x = knob_->position().x;
  return (x > center.x) - (x < center.x);
}

// A held skill is answered on each call; one pressed and released between two calls is answered
// once, from untaken_.
std::optional<Id> ControlCircle::takeSkill() {
  const std::optional<Id> pressed = std::exchange(untaken_, std::nullopt);
  return tapSkill_ ? tapSkill_ : pressed;
}

// Keys are cleared first, or release() would push the knob out again for them.
void ControlCircle::disable() {
  enabled_ = false;
  keysDown_.clear();
  release();
}

// Direction keys stay down. A dropped button key counts again only after a new down event, and its
// key-up no longer finds it in keysDown_.
void ControlCircle::dropButtonKeys() {
  if (std::erase_if(keysDown_, [](const KeyBinding* key) { return key->button.has_value(); }) > 0)
    followKeys();
  untaken_.reset();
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
  // A touch must begin 5 to 60 from the centre to steer, but may then move anywhere in the area.
  // An offset of (90, 120), 150 long, is scaled by 60/150 to (36, 48).
  const bool steers = touch.phase == Touch::Phase::Began ? distance >= deadZone && distance <= reach
                                                         : steeringArea.contains(touch.location);
  if (steers)
    knob_->setPosition(center + (distance > reach ? offset * (reach / distance) : offset));
}

void ControlCircle::decideSkill(Point point) {
  // A slot without a skill keeps its circle, and holds "".
  for (const SkillPad::Slot& slot : skillPad_.slots()) {
    // Comparing with tapSkill_ makes a finger that rests on a slot count as one press.
    if (skillPad_.covers(slot, point) && tapSkill_ != slot.skill) untaken_ = tapSkill_ = slot.skill;
    // Only the first slot, the attack, takes over from a skill that is held.
    if (tapSkill_) return;
  }
}

void ControlCircle::release() {
  tapSkill_.reset();
  knob_->run(moveTo(0.1, center));
  if (!keysDown_.empty()) followKeys();
}

// Erasing before adding keeps a key in the list once and moves a fresh press to the end, where
// followKeys() lets the last button win.
void ControlCircle::pressKey(Scancode key, bool down) {
  const auto binding = std::ranges::find(bindings, key, &KeyBinding::key);
  if (!enabled_ || binding == std::end(bindings)) return;
  const bool wasDown = std::erase(keysDown_, binding) > 0;
  if (down) keysDown_.push_back(binding);
  if (down || wasDown) followKeys();
}

void ControlCircle::followKeys() {
  Point push;
  const SkillPad::Slot* button = nullptr;
  for (const KeyBinding* binding : keysDown_) {
    push = push + binding->push;
    if (!binding->button) continue;
    if (const SkillPad::Slot* slot = skillPad_.slot(*binding->button)) button = slot;
  }
  // Right and D together push 2, cut to 1; Left and Right cancel out.
  const Point clamped{std::clamp(push.x, -1.0, 1.0), std::clamp(push.y, -1.0, 1.0)};
  knob_->stopAllActions();
  knob_->setPosition(center + clamped * reach);

  const std::optional<Id> held = button ? std::optional(button->skill) : std::nullopt;
  if (held && held != tapSkill_) untaken_ = held;
  tapSkill_ = held;
}

}  // namespace zumel
