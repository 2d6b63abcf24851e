// What holds a dungeon's battle at its start: the dungeon's story, until it has been cleared once,
// and then its intro picture, every time.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class IntroPanel;

class BattleGates : public Module {
 public:
  // With "" or an unknown dungeon, nothing ever holds.
  BattleGates(Core& core, const Key& dungeonId);

  // Opens whatever is next, and answers whether the battle must wait.
  bool hold();

 private:
  enum class Gate { Closed, Showing, Passed };

  void startStory();
  void openIntro();

  const Row* dungeon_;
  Gate story_ = Gate::Closed;
  Gate intro_ = Gate::Closed;
  NodeRef<IntroPanel> introPanel_;
};

}  // namespace zumel
