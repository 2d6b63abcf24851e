// The virtual stick. It follows every finger on the screen, so it also knows which button of the
// skill pad is held. On a desktop, keys move it and hold the buttons too: see keyBindings.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/Id.h"
#include "base/Subscription.h"
#include "client/fight/SkillPad.h"
#include "engine/Node.h"
#include "engine/Scancode.h"

namespace zumel {

class ControlCircle : public NodeOf<ControlCircle> {
 public:
  static constexpr Point center{130, 125};

  // What a key does: it pushes the stick one way, or holds one slot of the skill pad.
  struct KeyBinding {
    Scancode key;
    Point push;  // Of the stick, as a share of its reach.
    std::optional<SkillPad::Place> button;
    const char* name;
  };
  static std::span<const KeyBinding> keyBindings();

  ControlCircle(Engine& engine, const SkillPad& skillPad);

  // 1 for right, -1 for left, 0 for neither.
  int getDir() const;
  // Stays held when the finger slides off, and until any finger lifts. A slot without a skill holds
  // "", by key or by touch; a place without a slot, such as the ultimate's of one who has none,
  // holds nothing.
  const std::optional<Id>& tapSkill() const { return tapSkill_; }
  // For one logic frame: the skill that is held, or else one that was pressed and let go since the
  // last call. A click can be shorter than a frame.
  std::optional<Id> takeSkill();

  void disable();
  // Forgets the buttons that keys hold or have pressed; the stick stays where the keys push it.
  void dropButtonKeys();

 private:
  bool onTouch(const Touch& touch) override;
  void steer(const Touch& touch);
  void decideSkill(Point point);
  void release();
  void pressKey(Scancode key, bool down);
  // Puts the stick and the held button where the keys that are down want them.
  void followKeys();

  const SkillPad& skillPad_;
  Node* knob_;
  std::optional<Id> tapSkill_, untaken_;
  bool enabled_ = true;
  std::vector<const KeyBinding*> keysDown_;  // The newest last.
  Subscription keys_;
};

}  // namespace zumel
