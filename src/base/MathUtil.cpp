#include "base/MathUtil.h"

#include <algorithm>

#include "base/Random.h"

namespace zumel::MathUtil {

std::optional<Id> randomIndex(Random& random, const IdMap<double>& weights) {
  double draw = random.unit();
  double total = 0;
  for (const auto& [key, weight] : weights) total += std::max(weight, 0.0);
  for (const auto& [key, weight] : weights) {
    if (weight > 0 && (draw -= weight / total) <= 0) return key;
  }
  return std::nullopt;
}

}  // namespace zumel::MathUtil
