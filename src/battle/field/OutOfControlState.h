// An object that has been staggered, launched, stunned or killed. It takes no commands, flies and
// slides as it was pushed, shows the pose that its buffs call for, and is given back its control
// when none of them is left.
#pragma once

#include "battle/field/BattleState.h"

namespace zumel::battle {

class OutOfControlState final : public BattleState {
 public:
  explicit OutOfControlState(BattleObj& obj)
      : BattleState(obj, BattleStateConfig::OUT_OF_CONTROL) {}
  void init() override;
  void exec() override;
  void clear() override { finishAIAction(); }

  // In its next step.
  void turnTo(int dir) { dir_ = dir; }

 private:
  // False when no buff calls for one.
  bool showPose();
  void lieDead();
  void lieDown();

  int dir_ = 0;
  int behitFrame_ = 0;
  int deadFrames_ = 0;
};

}  // namespace zumel::battle
