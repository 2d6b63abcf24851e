// A battle fought again with nobody watching, from the data that opened it and the player's inputs:
// how the server learns whether the fight that a client reports took place.
#pragma once

#include <optional>

#include "battle/field/BattleData.h"
#include "battle/field/BattleListener.h"
#include "battle/field/PlayerInput.h"

namespace zumel::battle {

class BattleDesign;

// The judgement, if there is one by the last input's frame.
std::optional<BattleResult> replayBattle(BattleDesign& design, BattleData data,
                                         const PlayerInputs& inputs);
// The same, with the damage that the fight did, as its client would report it.
std::optional<ExitRecord> replayExit(BattleDesign& design, BattleData data,
                                     const PlayerInputs& inputs);

}  // namespace zumel::battle
