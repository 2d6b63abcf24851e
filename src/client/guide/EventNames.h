// The events and record fields that the tutorial, the goals and the badges of the menus follow.
#pragma once

#include "client/core/EventNames.h"

namespace zumel::EventConfig {

inline constexpr Name rewardNum = "rewardNum";
inline constexpr Name DiamondReady = "DiamondReady";
inline constexpr Name DiamondWait = "DiamondWait";
inline constexpr Name b_skill = "b_skill";
inline constexpr Name rideNum = "rideNum";
inline constexpr Name b_petExchange = "b_petExchange";
inline constexpr Name appleNum = "appleNum";
inline constexpr Name alive = "alive";
inline constexpr Name aliveOpen = "aliveOpen";
inline constexpr Name dragonNum = "dragonNum";
inline constexpr Name sevenReward = "sevenReward";
inline constexpr Name loginReward = "loginReward";
inline constexpr Name goalLevel = "goalLevel";
inline constexpr Name b_goal = "b_goal";
// The new-skill prompt has been tapped: the skill screen turns to the slot that it teaches.
inline constexpr Name SkillPromptTapped = "SkillPromptTapped";

}  // namespace zumel::EventConfig
