// Where a day of the login gifts and of the first week's gifts stands, read from the record. A
// day's card and the button that claims it both ask here, so that they always agree.
#pragma once

#include "ui/ClaimButton.h"

namespace zumel {

class PlayerRecord;

// The login gifts: today is `loginCount`, and it is claimed once `loginReward` is not 0.
ClaimState loginDayState(const PlayerRecord& player, int day);
// The first week's gifts: today is `sevenCount`, and it is claimed once `sevenReward` is not 0.
// Before a day is chosen (day 0) the screen's button waits, Unchosen.
ClaimState sevenDayState(const PlayerRecord& player, int day);

}  // namespace zumel
