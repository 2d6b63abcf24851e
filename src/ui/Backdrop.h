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

// Where a box of the picture at its design size, from its lower left corner, lies once stretched.
inline Rect onBackdrop(const Engine& engine, const Rect& design) {
  const Size window = engine.winSize(), scale{window.width / Engine::designSize.width,
                                              window.height / Engine::designSize.height};
  return {design.x * scale.width, design.y * scale.height, design.width * scale.width,
          design.height * scale.height};
}

}  // namespace zumel
