// The record fields of the daily quests.
#pragma once

#include "client/core/EventNames.h"

namespace zumel::EventConfig {

inline constexpr Name dailyQuestNum = "dailyQuestNum";
inline constexpr Name questOpen = "questOpen";

}  // namespace zumel::EventConfig
