/*
 * Makes the two battle groups once and afterwards only hangs them again, the field first, so that
 * the interface is drawn over it.
 */
#include "client/core/BattleLayer.h"

#include "client/core/Layers.h"

namespace zumel {

void BattleLayer::init() {
  if (initialized_) return reset();
  Node& battle = layers_.battle();
  container_ = battle.make<Group>();
  rootLayer_ = battle.make<Group>();
  initialized_ = true;
  reset();
}

void BattleLayer::reset() {
  Node& battle = layers_.battle();
  battle.addChild(container_);
  battle.addChild(rootLayer_);
}

}  // namespace zumel
