// The constellations: five tracks, each lit star by star in tiers of ten.
#pragma once

#include <array>

namespace zumel {

class PlayerRecord;

namespace HolywarLogic {

inline constexpr int tracks = 5;
inline constexpr int starsPerTier = 10;

struct Star {
  int tier = 1;
  bool lit = false;
};

// The stars of the tier that a track has come to. Kept beside the rest of the constellations'
// rules, though no screen calls it: the constellation screen works out the same picture itself.
std::array<Star, starsPerTier> generateDataList(const PlayerRecord& player, int track);

}  // namespace HolywarLogic
}  // namespace zumel
