/*
 * Decides whether a draw is free, either by time elapsed or by a count left in "b_petExchange".
 */
#include "rules/PetDraws.h"

#include <algorithm>

namespace zumel::PetDraws {

const PetDraw* find(std::string_view kind) {
  const auto found = std::ranges::find(kinds, kind, &PetDraw::kind);
  return found == kinds.end() ? nullptr : &*found;
}

double superWait(const PlayerRecord& player, double now) {
  const double last = player.get("b_petExchange")["super"].number();
  // With the last free draw at 1000, a call at 260000 gives 1000 + 259200 - 260000 = 200 seconds.
  return std::max(0.0, last + superFreeSeconds - now);
}

bool isFree(const PlayerRecord& player, const PetDraw& draw, double now) {
  if (draw.freePerDay == 0) return superWait(player, now) == 0;
  return player.get("b_petExchange")[draw.kind].number() > 0;
}

}  // namespace zumel::PetDraws
