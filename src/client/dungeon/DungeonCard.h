// A dungeon's picture and name in their frame.
#pragma once

#include "engine/Node.h"

namespace zumel {

class Label;
class Row;
class Sprite;

class DungeonCard : public NodeOf<DungeonCard> {
 public:
  explicit DungeonCard(Engine& engine);

  // Without a dungeon the card shows a lock.
  void show(const Row* dungeon);

 private:
  Sprite* image_;
  Label* name_;
};

}  // namespace zumel
