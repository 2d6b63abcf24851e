// A skill's icon with its level on a badge at the lower right, as the slots of the skill and
// ultimate screens show it. A skill not yet learned shows its pale icon and level 0.
#pragma once

#include <optional>

#include "engine/Node.h"

namespace zumel {

class Label;
class Row;
class Sprite;

class LevelIcon : public NodeOf<LevelIcon> {
 public:
  // `badge` is where the badge stands, from the icon's middle.
  LevelIcon(Engine& engine, Point badge);

  // Null shows nothing at all.
  void show(const Row* skill, std::optional<int> level);

 private:
  Sprite& icon_;
  Sprite& badge_;
  Label& level_;
};

}  // namespace zumel
