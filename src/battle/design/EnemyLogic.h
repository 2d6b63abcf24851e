// What the fight asks of an enemy's design: only whether it is a boss, whose bar the battle screen
// shows and whose mark stands over its head.
#pragma once

#include "data/Template.h"

namespace zumel::battle::EnemyLogic {

// False for an id without a row.
bool isBoss(const Template& templates, const Key& id);

}  // namespace zumel::battle::EnemyLogic
