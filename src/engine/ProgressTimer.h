// A sprite that is revealed around its middle, clockwise from the top, like the sweep of a clock.
#pragma once

#include "engine/Sprite.h"

namespace zumel {

class ProgressTimer : public NodeOf<ProgressTimer, Sprite> {
 public:
  using NodeOf::NodeOf;

  // From 0, nothing, to 1, the whole picture.
  double fill() const { return fill_; }
  void setFill(double fill);

 private:
  void draw(Canvas& canvas, const Paint& paint) const override;

  double fill_ = 0;
};

// From the present fill, or from nothing when the timer is full. Runs on progress timers only.
Action fillUp(double seconds);

}  // namespace zumel
