// The two containers that a battle is drawn on: the field, which holds the map, the fighters and
// what they show and which the camera moves, and above it the interface, which stays put. They last
// as long as the process and hang on the stage's battle layer while a battle is shown.
#pragma once

#include <memory>

#include "engine/Node.h"

namespace zumel {

class Layers;

class BattleLayer {
 public:
  explicit BattleLayer(Layers& layers) : layers_(layers) {}

  // Hangs both containers on the battle layer, making them the first time.
  void init();
  // Leaving a battle empties the battle layer, so each battle hangs them on it again.
  void reset();

  bool initialized() const { return initialized_; }
  // Only once `init` has run.
  Node& container() const { return *container_; }
  Node& rootLayer() const { return *rootLayer_; }

 private:
  Layers& layers_;
  std::shared_ptr<Node> container_, rootLayer_;
  bool initialized_ = false;
};

}  // namespace zumel
