/*
 * Splits a track's level by ten: the quotient gives the tier, the remainder the number of lit
 * stars.
 */
#include "rules/HolywarLogic.h"

#include "rules/PlayerRecord.h"

namespace zumel::HolywarLogic {

std::array<Star, starsPerTier> generateDataList(const PlayerRecord& player, int track) {
  const int level = player.get("b_holywar", track).integer();
  std::array<Star, starsPerTier> stars;
  for (int star = 0; star < starsPerTier; ++star) {
    // Level 23 gives tier 3 with three stars lit; level 20, tier 3 with none.
    stars[star] = {level / starsPerTier + 1, star < level % starsPerTier};
  }
  return stars;
}

}  // namespace zumel::HolywarLogic
