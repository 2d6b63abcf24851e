// A frame animation from "res/effect/". One that plays once removes itself when it has ended.
#pragma once

#include "engine/Sprite.h"

namespace zumel {

struct Effect {
  enum class Repeat { Once, Forever };
  enum class Naming { Normal, Simple };  // "star0001.png", or "g1.png".

  const char* name;
  int frames;
  double delay;
  Repeat repeat;
  Naming naming = Naming::Normal;
};

namespace Effects {
inline constexpr Effect levelUp{"levelUp", 4, 0.2, Effect::Repeat::Once};
inline constexpr Effect crit{"crit", 9, 0.1, Effect::Repeat::Once};
inline constexpr Effect shining{"shining", 8, 1.0 / 6, Effect::Repeat::Forever};
inline constexpr Effect star{"star", 10, 0.1, Effect::Repeat::Forever};
inline constexpr Effect g{"g", 23, 1.0 / 12, Effect::Repeat::Forever, Effect::Naming::Simple};
}  // namespace Effects

class Animation : public NodeOf<Animation, Sprite> {
 public:
  Animation(Engine& engine, const Effect& effect);
};

}  // namespace zumel
