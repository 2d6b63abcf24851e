// A name over an avatar, on a plate that keeps it readable against any scenery.
#pragma once

#include <string>

#include "engine/Node.h"

namespace zumel {

class Label;
class ScaleSprite;

class SceneText : public NodeOf<SceneText> {
 public:
  explicit SceneText(Engine& engine);

  SceneText& setString(std::string text);

 private:
  ScaleSprite& plate_;
  Label& label_;
};

}  // namespace zumel
