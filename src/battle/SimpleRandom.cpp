/*
 * Builds the table at compile time by swapping mirrored pairs, which keeps each number in it
 * exactly once.
 */
#include "battle/SimpleRandom.h"

#include <array>
#include <numeric>
#include <utility>

namespace zumel::battle {
namespace {

constexpr int size = 100;

constexpr std::array<int, size> getRandomArray() {
  std::array<int, size> numbers{};
  std::iota(numbers.begin(), numbers.end(), 1);
  for (int i = 0; i < size / 2; ++i) {
    if ((i % 2 == 0) != (i % 3 == 0)) std::swap(numbers[i], numbers[size - 1 - i]);
  }
  return numbers;
}

constexpr auto numbers = getRandomArray();

}  // namespace

// Adding twice the size keeps negative seeds in range: 1 gives index 0, 0 gives 99 and -1 gives
// 98.
SimpleRandom::SimpleRandom(int seed) : next_((seed % size + 2 * size - 1) % size) {}

int SimpleRandom::getNumber() { return numbers[std::exchange(next_, (next_ + 1) % size)]; }

}  // namespace zumel::battle
