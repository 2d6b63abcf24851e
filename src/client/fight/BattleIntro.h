// What holds a dungeon's battle once its story has passed: the dungeon's intro picture, shown on
// every battle of the dungeon.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class IntroPanel;

class BattleIntro : public Module {
 public:
  // With no dungeon row, the gate is done from the start.
  BattleIntro(Core& core, const Row* dungeon);

  // Opens the intro on the first call when it is due, and answers whether the battle must wait.
  bool open();

 private:
  enum class State { NotAsked, Showing, Done };

  void close();

  const Row* dungeon_;
  State state_ = State::NotAsked;
  NodeRef<IntroPanel> introPanel_;
};

}  // namespace zumel
