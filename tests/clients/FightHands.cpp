/*
 * Gives the test players their view of the field and their means of touching it.
 */
#include "clients/FightHands.h"

#include <algorithm>
#include <cmath>

#include "battle/design/BattleDesign.h"
#include "client/fight/ControlCircle.h"

namespace zumel::test {

const battle::BattleObj* nearestEnemy(const battle::BattleField& field) {
  battle::BattleObj& own = field.currentPlayer();
  const auto enemies = field.getObjects(own, battle::Relation::Enemy);
  // On an empty list min_element returns end(), which must not be dereferenced; of two equally
  // near enemies the first listed wins.
  const auto nearest = std::ranges::min_element(
      enemies, {}, [&](const battle::BattleObj* enemy) { return std::abs(enemy->x() - own.x()); });
  return nearest == enemies.end() ? nullptr : *nearest;
}

double reachOf(const battle::BattleField& field, const Id& skill) {
  const battle::SkillRow* row = field.currentPlayer().field().design().skill(skill);
  return row ? row->maxregion : 0;
}

Point stickKnob(int dir) { return ControlCircle::center + Point(50 * dir, 0); }

void sendKey(Uint32 type, SDL_Scancode key) {
  // The event is merely queued here; it takes a pollInput() for the engine to see it.
  SDL_Event event{.key = {.type = type, .keysym = {key, SDL_GetKeyFromScancode(key), 0, 0}}};
  SDL_PushEvent(&event);
}

}  // namespace zumel::test
