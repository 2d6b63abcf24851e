// What stands over an avatar: a name on a plate that keeps it readable against any scenery, or a
// picture of the name.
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

class SceneSprite : public NodeOf<SceneSprite> {
 public:
  SceneSprite(Engine& engine, const std::string& path);
};

}  // namespace zumel
