// Distance tests of the fight along one axis. A move of the AI ends once less than a step is left,
// and a strike begins once its target stands within the skill's reach.
#pragma once

#include <cmath>

namespace zumel::battle::PositionUtil {

inline bool inPlaceX(double x1, double x2, double deviation) {
  return std::abs(x1 - x2) < deviation;
}

inline bool inPlaceY(double y1, double y2, double deviation) {
  return std::abs(y1 - y2) < deviation;
}

// Both ends count.
inline bool inSpanX(double x1, double x2, double min, double max) {
  const double distance = std::abs(x1 - x2);
  return min <= distance && distance <= max;
}

}  // namespace zumel::battle::PositionUtil
