#include "base/Random.h"

#include <algorithm>
#include <cmath>

namespace zumel {

// SplitMix64, whose sequence is the same under every standard library.
double Random::unit() {
  uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

int Random::between(int low, int high) {
  if (high <= low) return low;
  return static_cast<int>(low + std::floor(unit() * (static_cast<double>(high) - low + 1)));
}

}  // namespace zumel
