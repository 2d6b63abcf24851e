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

// The stars of the tier that a track has come to.
std::array<Star, starsPerTier> generateDataList(const PlayerRecord& player, int track);

}  // namespace HolywarLogic
}  // namespace zumel
