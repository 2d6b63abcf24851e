// Damages good input in the ways that tend to find faults. Runs are short and seeded, so that they
// fail the same way every time; ZUMEL_ATTACK=n makes them n times as long, from another seed.
#pragma once

#include <string>
#include <vector>

#include "base/Random.h"
#include "base/Value.h"

namespace zumel::test {

class Mutator {
 public:
  Mutator();

  // How many rounds to run, where the short run has `usually`.
  static int rounds(int usually);

  bool oneIn(int n) { return random.between(1, n) == 1; }
  const auto& pick(const auto& from) {
    return *std::next(from.begin(), random.between(0, static_cast<int>(from.size()) - 1));
  }

  // One of the samples, with a few bytes changed, dropped, repeated or taken from another.
  std::string mutateText(const std::vector<std::string>& samples);
  // The value with one piece of it, at any depth, replaced, dropped or added.
  Value mutateValue(const Value& value);
  // Of any type, and mostly at some edge.
  Value oddValue();

  Random random;
};

}  // namespace zumel::test
