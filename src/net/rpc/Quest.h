// The requests of quests and daily quests.
#pragma once

#include "net/Request.h"

namespace zumel::RPC {

inline constexpr Request takeQuest{"takeQuest"};
inline constexpr Request completeQuest{"completeQuest"};
inline constexpr Request questBox{"questBox"};
inline constexpr Request completeDailyQuest{"completeDailyQuest"};
inline constexpr Request completeDailyQuestM{"completeDailyQuestM"};

}  // namespace zumel::RPC
