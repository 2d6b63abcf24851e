// Helpers that the fight's scripts and its result screens share about the numbers of a fight.
#pragma once

#include <string>

#include "battle/property/BattleProperty.h"

namespace zumel::battle::BattleDataUtil {

// For scripts: brings a raw value within the bounds of its row. It never leaves hit points at 0,
// so that no bonus, nor the end of one, can kill.
void checkProperty(BattleProperty& set, int id);

// Such as "03:07"; minutes run on past an hour, and no time at all is "00:00".
std::string getTimeString(int seconds);

}  // namespace zumel::battle::BattleDataUtil
