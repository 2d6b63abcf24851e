// What the test players who fight share: how they look at the field and how their thumbs and keys
// reach the stick and the pad.
#pragma once

#include <SDL_events.h>

#include "battle/field/BattleField.h"
#include "engine/Geometry.h"

namespace zumel::test {

inline constexpr int stickFinger = 1, padFinger = 2;
// How long a fight may take before the player gives up.
inline constexpr double patienceSeconds = 300;

// The enemy whose distance along the ground is the least; nothing when none is left.
const battle::BattleObj* nearestEnemy(const battle::BattleField& field);
// How far the skill of that id reaches; 0 for none.
double reachOf(const battle::BattleField& field, const Id& skill);
// Where a thumb holds the stick to run one way (-1 or 1).
Point stickKnob(int dir);
// A key going down or up, as the window's events bring it.
void sendKey(Uint32 type, SDL_Scancode key);

}  // namespace zumel::test
