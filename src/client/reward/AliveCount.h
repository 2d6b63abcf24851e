// A task of the day's activeness as the record counts it: how far it is, and whether it is done.
#pragma once

#include "rules/PlayerRecord.h"

namespace zumel::AliveCount {

double getCount(const PlayerRecord& player, const Key& taskId);
// A task without its count needed is never complete.
bool isComplete(const PlayerRecord& player, const Key& taskId);

}  // namespace zumel::AliveCount
