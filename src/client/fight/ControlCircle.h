// The virtual stick. It follows every finger on the screen, so it also knows which button of the
// skill pad is held.
#pragma once

#include <optional>

#include "base/Id.h"
#include "engine/Node.h"

namespace zumel {

class SkillPad;

class ControlCircle : public NodeOf<ControlCircle> {
 public:
  static constexpr Point center{130, 125};

  ControlCircle(Engine& engine, const SkillPad& skillPad);

  // 1 for right, -1 for left, 0 for neither.
  int getDir() const;
  // Stays held when the finger slides off, and until any finger lifts. "" for an empty slot.
  const std::optional<Id>& tapSkill() const { return tapSkill_; }
  // For one logic frame: the skill that is held, or else one that was pressed and let go since the
  // last call. A click can be shorter than a frame.
  std::optional<Id> takeSkill();

  void disable();

 private:
  bool onTouch(const Touch& touch) override;
  void steer(const Touch& touch);
  void decideSkill(Point point);
  void release();

  const SkillPad& skillPad_;
  Node* knob_;
  std::optional<Id> tapSkill_, untaken_;
  bool enabled_ = true;
};

}  // namespace zumel
