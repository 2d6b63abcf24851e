// What holds a dungeon's battle at its start: the dungeon's story, and then its intro picture. Each
// plays once for a character, which the server keeps; a story also ends with the dungeon's first
// clear.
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

  static constexpr const char* seenContainer = "b_seen";

  bool seen(std::string_view kind, const std::string& id) const;
  void startStory();
  void openIntro();

  const Row* dungeon_;
  Gate story_ = Gate::Closed;
  Gate intro_ = Gate::Closed;
  NodeRef<IntroPanel> introPanel_;
};

}  // namespace zumel
