// The stars of a dungeon battle that was won, each from 1 to 3.
#pragma once

namespace zumel {

class Row;

struct Ratings {
  int time = 1;
  int hp = 1;

  int total() const { return (time + hp) / 2; }
};

// By the bounds in a row of "Dungeon". Without one, every rating is 1.
Ratings rate(const Row* dungeon, double seconds, double hpShare);

}  // namespace zumel
