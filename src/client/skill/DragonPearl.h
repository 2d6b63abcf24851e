// The roll of a sought element: it flickers through the seven, settles on the one found, pulses,
// and flies to its place in the ring. Taking it off the stage ends it.
#pragma once

#include "engine/Sprite.h"

namespace zumel {

class Random;

class DragonPearl : public NodeOf<DragonPearl, Sprite> {
 public:
  static constexpr double seconds = 3;

  struct Course {
    int element;
    Point place;                      // Where the element stands, in the roll's parent.
    std::function<void()> onFound;    // When it settles, at 2 s.
    std::function<void()> onArrived;  // At the end, before it removes itself.
  };

  DragonPearl(Engine& engine, Random& random, Course course);

  static std::string litPicture(int element);
};

}  // namespace zumel
