// The events that any feature may watch: the tutorial's arrow, and the record's level, currencies
// and quests. A record field that is not named anywhere raises its event all the same. Each feature
// names its own events in its EventNames.h, in the namespace EventConfig.
#pragma once

#include <string_view>

namespace zumel::EventConfig {

using Name = std::string_view;

inline constexpr Name GuideArrowShow = "GuideArrowShow";
inline constexpr Name GuideArrowHide = "GuideArrowHide";
inline constexpr Name level = "level";
inline constexpr Name exp = "exp";
inline constexpr Name vip = "vip";
inline constexpr Name money = "money";
inline constexpr Name gold = "gold";
inline constexpr Name vigor = "vigor";
inline constexpr Name petMoney = "petMoney";
inline constexpr Name skillMoney = "skillMoney";
inline constexpr Name holyMoney = "holyMoney";
inline constexpr Name dragonMoney = "dragonMoney";
inline constexpr Name wainMoney = "wainMoney";
inline constexpr Name b_quest = "b_quest";

}  // namespace zumel::EventConfig
