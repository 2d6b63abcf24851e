// A battle fought again with nobody watching, from the data that opened it and the player's inputs:
// how the server learns whether the fight that a client reports took place.
#pragma once

#include <optional>

#include "battle/field/BattleData.h"
#include "battle/field/BattleListener.h"
#include "battle/field/PlayerInput.h"

namespace zumel::battle {

class BattleDesign;

// The judgement, if there is one by the last input's frame, with the damage that the fight did, as
// its client would report it.
std::optional<ExitRecord> replayExit(BattleDesign& design, BattleData data,
                                     const PlayerInputs& inputs);

// Longer than any dungeon takes, and short enough that a made-up report costs little to check.
constexpr int maxReplayTicks = 15 * 60'000;

// A report's inputs as the server takes them: read against the battle's own character, then fought
// again. With a fault, nothing is fought.
struct ReportReplay {
  std::optional<std::pair<int, Value>> fault;  // As `readInputs` finds it.
  std::optional<ExitRecord> judged;            // By the last input's frame.
};
ReportReplay replayReport(BattleDesign& design, const BattleData& data, const Value& inputs);

}  // namespace zumel::battle
