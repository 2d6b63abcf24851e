// The requests and messages of quests and daily quests.
#pragma once

#include "base/Id.h"
#include "net/Request.h"

namespace zumel::RPC {

inline const Request<Id> takeQuest{"takeQuest"};
inline const Request<Id> completeQuest{"completeQuest"};
inline const Request<int> questBox{"questBox"};
inline const Request<Id> completeDailyQuest{"completeDailyQuest"};
inline const Request<Id> completeDailyQuestM{"completeDailyQuestM"};

// From the server.
inline const Message<Id, Value> onRefreshQuest{"onRefreshQuest"};

}  // namespace zumel::RPC
