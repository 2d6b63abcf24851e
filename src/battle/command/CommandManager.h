// One object's commands, at most one for each tick of battle time. The player's input is gathered
// into every second tick and acts 99 or 132 ms late; the AI and the states act at once.
#pragma once

#include <array>

#include "battle/command/Command.h"

namespace zumel::battle {

class CommandManager {
 public:
  // For input. Of two commands for one slot the higher priority stays, or else the earlier.
  void addCommand(int tick, CommandPtr command);
  // For this very tick, in place of whatever is there.
  void addCommandDirect(int tick, CommandPtr command);
  // Hands a command out once; null when there is none. `stepCheck` reads the input's slot.
  CommandPtr getCommand(int tick, bool stepCheck);

 private:
  struct Slot {
    int tick = 0;
    CommandPtr command;
  };

  Slot& slot(int tick);

  // A ring: no slot is written more than three frames ahead, or read more than two behind.
  std::array<Slot, 8> slots_;
};

}  // namespace zumel::battle
