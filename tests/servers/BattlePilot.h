// Fights a battle that the server has opened, as a player would who walks up to the nearest enemy
// and uses whatever skill is ready, and gives the report of its end, inputs and all.
#pragma once

#include "base/Value.h"

namespace zumel::test {

// `data` as "onPrepareEnterBattle" brought it. Throws if the battle is not judged in time.
Value foughtReport(const Value& data, const Id& playerId);

}  // namespace zumel::test
