// The allowances that grow with the VIP level: one row of "VipTable" each, with a column per level.
#pragma once

#include "base/Id.h"

namespace zumel {

class PlayerRecord;
class Template;

namespace VipLogic {

// At the player's own level. 0 for an allowance or a level that the table lacks.
double getLevelValue(const Template& templates, const PlayerRecord& player, const Key& allowance);

}  // namespace VipLogic
}  // namespace zumel
