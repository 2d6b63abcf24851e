// Arithmetic that the game's rules share.
#pragma once

#include <optional>

#include "base/Id.h"

namespace zumel {

class Random;

namespace MathUtil {

// Picks a key with a chance in proportion to its weight. Negative weights count as 0, and with no
// positive weight there is no pick.
std::optional<Id> randomIndex(Random& random, const IdMap<double>& weights);

}  // namespace MathUtil
}  // namespace zumel
