// The order in which the roster lists the pets of a tab: those in battle by slot, then the others
// that the player owns from the best quality down, then those still to hire from the least up.
#pragma once

#include <vector>

#include "rules/PlayerRecord.h"

namespace zumel {

class Template;

namespace PetRoster {

inline constexpr int tabs = 3;

// The ids of the pets whose `pos` is the tab, 1 to 3, in order. Pets of equal rank go by id.
std::vector<Id> tabList(const Template& templates, const PlayerRecord& player, int tab);

}  // namespace PetRoster
}  // namespace zumel
