// The one source of chance in a battle: a fixed shuffle of 1..100, read round and round from the
// place that the server chose. The order of the draws decides the fight, so none may be left out,
// not even one whose result is thrown away.
#pragma once

namespace zumel::battle {

class SimpleRandom {
 public:
  // The place of the first number, from 1. One outside of the table wraps round.
  explicit SimpleRandom(int seed);

  int getNumber();
  // One draw against a chance in percent.
  bool roll(double chance) { return getNumber() <= chance; }

  bool operator==(const SimpleRandom&) const = default;

 private:
  int next_;
};

}  // namespace zumel::battle
