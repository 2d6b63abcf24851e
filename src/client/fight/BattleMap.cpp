/*
 * Holds the scenery by a shared pointer, since the field's container may own it too; the
 * destructor therefore detaches it, or the container could keep it on the screen.
 */
#include "client/fight/BattleMap.h"

#include "client/world/MultiLayerMap.h"
#include "data/Row.h"

namespace zumel {

BattleMap::BattleMap(Engine& engine, const battle::BattleField& field) : field_(field) {
  const Row& ground = *field_.getData().field;
  map_ = Node::share(
      new MultiLayerMap(engine, "res/scene/" + ground.text("root"), ground.integer("layerNum")));
  width_ = map_->width();
  height_ = map_->height();
}

BattleMap::~BattleMap() { map_->removeFromParent(); }

}  // namespace zumel
