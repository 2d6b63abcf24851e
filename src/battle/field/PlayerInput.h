// The player's part of a battle: what the stick and the skill pad asked for, frame by frame, as the
// command queue takes it. With the battle's data it is all that a replay of the fight needs.
#pragma once

#include <optional>
#include <vector>

#include "base/Value.h"
#include "battle/command/Command.h"

namespace zumel {
class Template;
}

namespace zumel::battle {

struct PlayerInput {
  int tick = 0;  // The frame from which on it holds, in battle milliseconds.
  CommandConfig type = CommandConfig::STAND;
  int dir = 0;
  Id skill;  // Of an action.

  bool sameCommand(const PlayerInput& other) const {
    return type == other.type && dir == other.dir && skill == other.skill;
  }
};

// Each input holds until the next, and the last one is that of the frame of the judgement.
using PlayerInputs = std::vector<PlayerInput>;

// On the wire: [[tick, type, dir, skill], ...].
Value toValue(const PlayerInputs& inputs);

// The inputs of a report, or the first entry that no player's pad could have made.
struct ReadInputs {
  PlayerInputs inputs;
  // Of the faulty entry: where it stands, or -1 when the whole is no list, and the entry itself.
  std::optional<std::pair<int, Value>> fault;

  explicit operator bool() const { return !fault; }
};
// Faults are ticks that do not rise by whole frames or pass `maxTicks`, other kinds of command, a
// skill beside a run or a stand, and an action's skill that is not on the pad: one of `skills` with
// a row in the design data. An action of "", an empty slot's, is no fault.
ReadInputs readInputs(const Value& value, const Template& templates, const std::vector<Id>& skills,
                      int maxTicks);

}  // namespace zumel::battle
