// The backdrop of one battle: the scenery that its "BattleField" row names, as deep as that row's
// layers. It gives its tiles back to the texture cache when it goes.
#pragma once

#include <memory>

#include "battle/field/BattleField.h"

namespace zumel {

class Engine;
class MultiLayerMap;

class BattleMap {
 public:
  BattleMap(Engine& engine, const battle::BattleField& field);
  // Takes the map off the field's container.
  ~BattleMap();
  BattleMap(const BattleMap&) = delete;
  BattleMap& operator=(const BattleMap&) = delete;

  const battle::BattleField& field() const { return field_; }
  // The size of the map's first layer.
  double width() const { return width_; }
  double height() const { return height_; }
  // To be placed in the field's container.
  MultiLayerMap& view() const { return *map_; }

 private:
  const battle::BattleField& field_;
  std::shared_ptr<MultiLayerMap> map_;
  double width_ = 0, height_ = 0;
};

}  // namespace zumel
