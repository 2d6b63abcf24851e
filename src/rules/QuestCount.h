// The progress counters of accepted quests, such as ("kill", enemy id): the server counts, and
// quest conditions read the count with "Quest:getCount(kill, 3)".
#pragma once

#include "rules/QuestLogic.h"

namespace zumel::QuestCount {

// The count of the quest's line, or 0 when the line has no accepted quest or no such counter.
double getCount(const QuestLogic& quests, const Key& questId, const Key& key, const Key& subKey);

}  // namespace zumel::QuestCount
