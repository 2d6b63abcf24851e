// The first thing that holds a dungeon's battle at its start: the dungeon's story. It plays on
// every battle of the dungeon until its first clear. `BattleIntro` is asked once this gate has
// passed.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class BattleStory : public Module {
 public:
  // With no dungeon row, the gate has passed from the start.
  BattleStory(Core& core, const Row* dungeon);

  // Opens the story on the first call when it is due, and answers whether the battle must wait.
  bool start();
  bool isOver() const { return state_ == State::Passed; }

 private:
  enum class State { Closed, Showing, Passed };

  // The story panel's end.
  void over();

  const Row* dungeon_;
  State state_ = State::Closed;
};

}  // namespace zumel
