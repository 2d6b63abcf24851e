// The server's messages about the other players in view.
#pragma once

#include <deque>

#include "client/core/Module.h"

namespace zumel {

class CharManager;

class CharService : public Module {
 public:
  CharService(Core& core, CharManager& chars);

 private:
  void onCharMove(const Id& id, Point target);
  // The walks start one after another, so that a crowd does not set off in step.
  void onCharsMove(const Value::Map& targets);
  void moveNext();

  CharManager& chars_;
  std::deque<std::pair<Id, Point>> waitingMoves_;
  int movesMade_ = 0;
  Subscription moveThread_;
};

}  // namespace zumel
