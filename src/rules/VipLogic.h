// The VIP levels: the paid diamonds at which each begins, the gift of each, and the allowances that
// grow with the level, one row of "VipTable" each with a column per level.
#pragma once

#include <array>
#include <optional>

#include "base/Id.h"

namespace zumel {

class PlayerRecord;
class Template;

namespace VipLogic {

inline constexpr int topLevel = 12;

// At the player's own level. 0 for an allowance or a level that the table lacks.
double getLevelValue(const Template& templates, const PlayerRecord& player, const Key& allowance);
// At any level.
double getLevelValue(const Template& templates, const Key& allowance, int level);

// The paid diamonds at which the level begins; nothing for a level that "Vip" lacks.
std::optional<double> getValue(const Template& templates, int level);
// The table's thresholds read once, for a caller that asks at every request, and the highest level
// that so many paid diamonds reach.
using Thresholds = std::array<std::optional<double>, topLevel>;
Thresholds thresholds(const Template& templates);
int levelOf(const Thresholds& thresholds, double paid);

bool hasAward(const PlayerRecord& player, int level);

}  // namespace VipLogic
}  // namespace zumel
