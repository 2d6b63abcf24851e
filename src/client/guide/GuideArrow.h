// The tutorial's arrow: labelled, turned and placed as its row of "Guide" says, and bobbing.
#pragma once

#include "engine/ScaleSprite.h"

namespace zumel {

class Row;

class GuideArrow : public NodeOf<GuideArrow, ScaleSprite> {
 public:
  GuideArrow(Engine& engine, const Row& step, Point position);
};

}  // namespace zumel
