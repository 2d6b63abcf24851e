// A finger on the screen, or the left mouse button.
#pragma once

#include "engine/Geometry.h"

namespace zumel {

struct Touch {
  enum class Phase { Began, Moved, Ended, Cancelled };

  Phase phase = Phase::Began;
  Point location;  // On the stage.
  int64_t finger = 0;
};

// Lower priorities are asked first.
inline constexpr int menuPriority = -128;
inline constexpr int defaultPriority = 0;

}  // namespace zumel
