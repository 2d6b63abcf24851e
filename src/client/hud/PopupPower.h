// A counter that pops up when the combat power changes, runs to the new value and goes away.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class Text;

class PopupPower : public Module {
 public:
  PopupPower(Core& core, std::function<int()> currentPower);

 private:
  void update(int power);
  void tick();
  // Below a prompt that stands where the counter would.
  void place();

  std::shared_ptr<Node> counter_;
  Node& picture_;
  Text& label_;
  int shown_ = 0, target_ = 0;
  int stride_ = 0;  // Per tick.
  int ticks_ = 0;
  Subscription ticker_;
};

}  // namespace zumel
