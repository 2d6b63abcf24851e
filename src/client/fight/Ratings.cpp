/*
 * Grades time and health share separately: three stars within the first bound, two within the
 * second, else one. A value equal to a bound meets it.
 */
#include "client/fight/Ratings.h"

#include "data/Row.h"

namespace zumel {

Ratings rate(const Row* dungeon, double seconds, double hpShare) {
  if (!dungeon) return {};
  const auto stars = [](bool best, bool good) { return best ? 3 : good ? 2 : 1; };
  return {stars(seconds <= dungeon->number("time1"), seconds <= dungeon->number("time2")),
          stars(hpShare >= dungeon->number("hp1"), hpShare >= dungeon->number("hp2"))};
}

}  // namespace zumel
