// Things at an even step: lines one under another, or buttons and stars side by side. The first
// is number 0, so a constructor names where the first stands and how far apart they are, once.
//
//   const Column ranking{{85, 116}, 22};
//   for (int i = 0; i < places; ++i) add<Label>(18).at(ranking.row(i));
#pragma once

#include "engine/Geometry.h"

namespace zumel {

// Downwards from the top one.
struct Column {
  Point top;
  double step = 0;

  constexpr Point row(double index) const { return {top.x, top.y - step * index}; }
};

// Rightwards from the left one.
struct Across {
  Point left;
  double step = 0;

  constexpr Point place(double index) const { return {left.x + step * index, left.y}; }
};

}  // namespace zumel
