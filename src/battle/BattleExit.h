// The end of a battle, as client and server speak of it.
#pragma once

#include "base/Value.h"
#include "battle/BattleConfig.h"

namespace zumel::battle {

// Which kind of result panel follows. Numbered as on the wire.
enum class BattleExit { Dungeon = 1, Ladder };

// Whatever is neither a win nor a loss counts as a draw.
inline BattleResult readResult(const Value& result) {
  const auto read = static_cast<BattleResult>(result.integer());
  return read == BattleResult::Win || read == BattleResult::Lose ? read : BattleResult::Draw;
}

// The second argument of "onServerExitBattle".
inline Value exitInfo(BattleResult result, BattleExit exit) {
  return Value::object(
      {{"result", static_cast<int>(result)}, {"exitConfig", static_cast<int>(exit)}});
}

}  // namespace zumel::battle
