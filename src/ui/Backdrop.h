// A picture of the design size behind a whole screen. A larger window stretches it.
#pragma once

#include "engine/Engine.h"
#include "engine/Sprite.h"

namespace zumel {

class Backdrop : public NodeOf<Backdrop, Sprite> {
 public:
  Backdrop(Engine& engine, const std::string& path) : NodeOf(engine, path) {
    setAnchor({0, 0});
    setSize(engine.winSize());
  }
};

}  // namespace zumel
