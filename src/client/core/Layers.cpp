/*
 * Builds the stage's layers and swaps world and battle. Between calls either the five world layers
 * or the battle layer hang on the stage, and inBattle() reads the state from that alone.
 */
#include "client/core/Layers.h"

#include "engine/Engine.h"

namespace zumel {

Layers::Layers(Engine& engine)
    : stage_(engine.stage()),
      login_(stage_.add<Group>().shared_from_this()),
      battle_(stage_.make<Group>()),
      alert_(stage_.add<Group>().z(1).shared_from_this()),
      world_(5) {
  // Added in order, so each is drawn over the one before. The alert layer's z of 1 keeps it above
  // these, also when they are added again later.
  for (auto& layer : world_) layer = stage_.add<Group>().shared_from_this();
  // What is drawn on top takes the touches, even from a panel that was opened later.
  pop().setTouchedFirst();
  alert().setTouchedFirst();
}

Layers::~Layers() {
  clear();
  stage_.removeAllChildren();
}

void Layers::coverWorld() {
  for (Node* layer : {&map(), &shadow(), &chars()}) layer->setVisible(false);
}

void Layers::enterBattle() {
  // Done even when a battle is already on, so that it always undoes coverWorld().
  for (Node* layer : {&map(), &shadow(), &chars()}) layer->setVisible(true);
  if (inBattle()) return;
  stage_.addChild(battle_);
  // Without cleanup the layers' actions survive, and world_ keeps the layers alive meanwhile.
  for (const auto& layer : world_) layer->removeFromParent(Node::Cleanup::No);
}

void Layers::exitBattle() {
  for (Node* layer : {&map(), &shadow(), &chars()}) layer->setVisible(true);
  if (!inBattle()) return;
  for (const auto& layer : world_) stage_.addChild(layer);
  battle_->removeFromParent();
  battle_->removeAllChildren();
  // Comes last, so that listeners find the world back and inBattle() false.
  battleExited();
}

void Layers::clear() {
  exitBattle();
  for (const auto& layer : world_) layer->removeAllChildren();
  for (const auto& layer : {login_, battle_, alert_}) layer->removeAllChildren();
}

}  // namespace zumel
