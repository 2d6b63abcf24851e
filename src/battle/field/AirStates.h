// The two ways of being off the ground by one's own will: under gravity, and on wings.
#pragma once

#include "battle/field/BattleState.h"

namespace zumel::battle {

// A jump, or without data a fall.
class AirState final : public BattleState {
 public:
  explicit AirState(BattleObj& obj) : BattleState(obj, BattleStateConfig::AIR) {}
  void init() override;
  void exec() override;
  void clear() override;

  // Only standing and running do this, so the counts last through attacks in the air.
  void landReset() { jumpCount_ = actionCount_ = 0; }

 private:
  static constexpr double JUMP_X = 10, JUMP_Y = -22;

  void showPose();
  void takeOff(double ys);
  void move();
  void jumpAgain(const CommandPtr& command);
  void tryAction(const CommandPtr& command);

  bool inited_ = false;
  double xs_ = JUMP_X, ys_ = JUMP_Y;
  int directionEx_ = 0;
  int jumpCount_ = 0, actionCount_ = 0;
};

// A monster's rising or sinking, or without data its hovering.
class FlyingState final : public BattleState {
 public:
  explicit FlyingState(BattleObj& obj) : BattleState(obj, BattleStateConfig::FLYING) {}
  void init() override;
  void exec() override;
  void clear() override;

 private:
  void move();
};

}  // namespace zumel::battle
