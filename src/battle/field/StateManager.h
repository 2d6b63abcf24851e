// A battle object's state machine. It starts standing.
#pragma once

#include "battle/field/AirStates.h"
#include "battle/field/AttackStates.h"
#include "battle/field/GroundStates.h"
#include "battle/field/OutOfControlState.h"
#include "battle/field/StateHelper.h"

namespace zumel::battle {

class StateManager {
  BattleObj& obj_;

 public:
  explicit StateManager(BattleObj& obj) : obj_(obj) {}

  BattleState& current() const { return *current_; }

  // Leaves the current state and enters the given one, even if they are the same.
  void setState(BattleState& state);
  void enter(BattleState& state, CommandPtr data);
  // Hands a skill on to its next phase. The old one is not cleared, which would drop the command.
  void nextPhase(AttackPhase& phase);

  StandState stand{obj_};
  WalkState walk{obj_};
  RunState run{obj_};
  DefendState defend{obj_};
  AirState air{obj_};
  FlyingState flying{obj_};
  BeforeAttackState beforeAttack{obj_};
  AttackState attack{obj_};
  AfterAttackState afterAttack{obj_};
  OutOfControlState outofcontrol{obj_};
  StateHelper helper{obj_};

 private:
  BattleState* current_ = &stand;
};

}  // namespace zumel::battle
