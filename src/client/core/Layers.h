// The layers of the stage. A fight takes the place of the whole world, which waits off the stage
// with its children and actions as they are.
#pragma once

#include "base/Subscription.h"
#include "engine/Node.h"

namespace zumel {

class Layers {
 public:
  explicit Layers(Engine& engine);
  ~Layers();

  // From the bottom to the top.
  Node& login() const { return *login_; }
  Node& map() const { return *world_[0]; }
  Node& shadow() const { return *world_[1]; }
  Node& chars() const { return *world_[2]; }
  Node& ui() const { return *world_[3]; }
  Node& pop() const { return *world_[4]; }
  Node& battle() const { return *battle_; }
  // Over world and fight alike.
  Node& alert() const { return *alert_; }

  // While a fight's pictures load under a picture that covers the screen, the town below the ui
  // draws nothing, so that its pictures can go before the fight's are read.
  void coverWorld();
  void enterBattle();
  // Discards what the battle layer holds, and uncovers the world.
  void exitBattle();
  bool inBattle() const { return battle_->onStage(); }

  // Back to the world, with nothing in any layer.
  void clear();

  Signal<> battleExited;  // The world is back on the stage.

 private:
  Node& stage_;
  std::shared_ptr<Node> login_, battle_, alert_;
  Node::Children world_;
};

}  // namespace zumel
