// The properties that a fighter takes into battle. Each is copied as derived, so that the bonuses
// of the moment are baked in.
#pragma once

#include <array>
#include <utility>

namespace zumel::battle {

// Calls store(id, value) for every property of the copy, given getProp(id) of the source.
void makeBattleCopy(const auto& getProp, const auto& store) {
  static constexpr std::array copied = {
      1,   2,   111, 121, 131, 141, 133, 210, 220, 230, 240, 290, 291, 250, 260, 270,
      280, 301, 302, 303, 304, 305, 306, 307, 308, 411, 421, 431, 441, 413, 423, 433,
      443, 510, 520, 530, 540, 550, 513, 523, 533, 543, 553, 610, 611, 620, 621, 630,
      631, 640, 641, 650, 651, 660, 661, 612, 622, 309, 310, 136, 317, 320, 1200};
  // Pools start full.
  static constexpr std::pair<int, int> pools[] = {{110, 111}, {120, 121}, {130, 141}, {140, 131}};

  for (const int id : copied) store(id, getProp(id));
  for (const auto& [pool, maximum] : pools) store(pool, getProp(maximum));
}

}  // namespace zumel::battle
