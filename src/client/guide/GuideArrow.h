// The tutorial's arrow: labelled, turned and placed as its row of "Guide" says, and bobbing.
#pragma once

#include "engine/ScaleSprite.h"

namespace zumel {

class Label;
class Row;

class GuideArrow : public NodeOf<GuideArrow, ScaleSprite> {
 public:
  // At `position` in its target's space, turned clockwise by the row's `rotate`: 0 points right,
  // 90 down.
  GuideArrow(Engine& engine, const Row& step, Point position);

 private:
  Label& label_;
};

}  // namespace zumel
