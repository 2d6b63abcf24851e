// One round button of the skill pad: a skill's icon in a frame, with its cooldown as a sweep.
#pragma once

#include <string>

#include "engine/Node.h"

namespace zumel {

class ProgressTimer;
class Sprite;

class SkillButton : public NodeOf<SkillButton> {
 public:
  SkillButton(Engine& engine, const std::string& frame, const std::string& icon);

  void setAffordable(bool affordable);

  // Darkens the icon and brings it back around the clock; then it pops.
  void sweep(double seconds);
  void setSweepPaused(bool paused);
  bool sweeping() const;

 private:
  void showSweep(bool shown);

  Group* face_;
  Sprite* cover_;
  ProgressTimer* timer_;
};

}  // namespace zumel
