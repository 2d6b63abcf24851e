// Lets a battle object's AI decide at its own pace. Frames of hit stop do not count.
#pragma once

#include "battle/ai/BattleAI.h"

namespace zumel::battle {

class ObjectAI {
 public:
  ObjectAI(AIObject& self, AIManager& manager, const std::string& tree, std::optional<int> aiTime)
      : ai_(self, manager, tree), pause_(aiTime.value_or(defaultPause)) {}

  void step(int tick) {
    ai_.setCurTime(tick);
    if (aiInterval_++ < pause_) return;
    ai_.exe();
    aiInterval_ = 0;
  }

  void decideNow() { ai_.exe(); }
  void finishAction() { ai_.finishAction(); }

 private:
  static constexpr int defaultPause = 29;

  BattleAI ai_;
  int pause_;           // Frames between two decisions.
  int aiInterval_ = 0;  // Frames since its last decision.
};

}  // namespace zumel::battle
