// The states of an object that is free to act: standing, walking, running and guarding. A monster
// that flies walks and runs at its height.
#pragma once

#include <vector>

#include "battle/field/BattleState.h"

namespace zumel::battle {

class StandState final : public BattleState {
 public:
  explicit StandState(BattleObj& obj);
  void init() override;
  void exec() override;

 private:
  // An enemy answers being knocked down with one of these, as soon as it is back on its feet.
  std::vector<const SkillRow*> standSkillArray_;
};

// What walking and running share.
class MoveState : public BattleState {
 protected:
  using BattleState::BattleState;
  ~MoveState() = default;

  // Plays `act`, or "fly" above the ground, and faces the way.
  void showMove(std::string_view act);
  // Asks the buffs. A refusal ends the AI's action.
  bool mayMove();
  // Ends a move of the AI that is within one frame of its aim.
  void checkArrival(double speed);
  // `own` renews this move, and `other` is the other way of moving.
  void takeCommand(CommandConfig own, CommandConfig other);
};

class WalkState final : public MoveState {
 public:
  explicit WalkState(BattleObj& obj) : MoveState(obj, BattleStateConfig::WALK) {}
  void init() override;
  void exec() override;
};

class RunState final : public MoveState {
 public:
  explicit RunState(BattleObj& obj) : MoveState(obj, BattleStateConfig::RUN) {}
  void init() override;
  void exec() override;

 private:
  void closeIn(const BattleObj& target, const CommandPtr& action);
};

class DefendState final : public BattleState {
 public:
  explicit DefendState(BattleObj& obj) : BattleState(obj, BattleStateConfig::DEFEND) {}
  void init() override;
  void exec() override;
  void clear() override;
};

}  // namespace zumel::battle
