// The events of guilds. A field of the own guild raises "G" and the field's name, or the
// container's for one of its entries, with the key, the new and the old value.
#pragma once

#include "client/core/EventNames.h"

namespace zumel::EventConfig {

inline constexpr Name OnGuildList = "OnGuildList";      // The directory changed.
inline constexpr Name OnGuildData = "OnGuildData";      // A guild arrived whole; its id.
inline constexpr Name OnGuildMember = "OnGuildMember";  // The own guild's members changed.
inline constexpr Name OnApplyData = "OnApplyData";      // Its applications were gathered anew.
inline constexpr Name OnGuildExit = "OnGuildExit";      // The player belongs to no guild any more.
inline constexpr Name Gowner = "Gowner";
inline constexpr Name GownerName = "GownerName";
inline constexpr Name Gnum = "Gnum";
inline constexpr Name Glevel = "Glevel";
inline constexpr Name Gexp = "Gexp";
inline constexpr Name Gb_member = "Gb_member";
inline constexpr Name Gb_apply = "Gb_apply";
inline constexpr Name guild = "guild";
inline constexpr Name b_gapply = "b_gapply";

}  // namespace zumel::EventConfig
