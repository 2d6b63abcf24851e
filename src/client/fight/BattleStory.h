// The first thing that holds a dungeon's battle at its start: the dungeon's story. It plays once
// for a character, which the server keeps, and never after the dungeon's first clear. `BattleIntro`
// is asked once this gate has passed.
#pragma once

#include "client/core/Module.h"

namespace zumel {

// What a character has already seen of a dungeon's story and intro, as the server keeps it.
bool seenOnce(const PlayerRecord& player, std::string_view kind, const std::string& id);

class BattleStory : public Module {
 public:
  // With no dungeon row, the gate has passed from the start.
  BattleStory(Core& core, const Row* dungeon);

  // Opens the story on the first call when it is due, and answers whether the battle must wait.
  bool start();
  bool isOver() const { return state_ == State::Passed; }

 private:
  enum class State { Closed, Showing, Passed };

  const Row* dungeon_;
  State state_ = State::Closed;
};

}  // namespace zumel
