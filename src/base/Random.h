// The general random generator. Fights draw from a sequence of their own, so nothing here can
// change an outcome.
#pragma once

#include <cstdint>
#include <optional>

#include "base/Id.h"

namespace zumel {

class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  // Uniform in [0, 1).
  double unit();
  // Uniform in [low, high].
  int between(int low, int high);

 private:
  uint64_t state_;
};

}  // namespace zumel
