// The five stats that the pet screens show, and a pet's own values of them at a level: what it is
// born with and its growth, without what it wears or has trained.
#pragma once

#include <array>
#include <string_view>

#include "base/Id.h"

namespace zumel {

class Template;

struct PetStat {
  std::string_view property;
  std::string_view caption;  // On the detail panel.
  std::string_view name;     // On the level-up popup.
};

inline constexpr std::array<PetStat, 5> petStats{{
    {"111", "生命: ", "生命"},
    {"210", "攻击: ", "攻击"},
    {"220", "防御: ", "防御"},
    {"250", "命中: ", "命中"},
    {"260", "闪避: ", "闪避"},
}};

// Past it the detail shows no next level.
inline constexpr int petTopLevel = 100;

// Rounded down, in the order of petStats.
std::array<double, petStats.size()> petStatValues(const Template& templates, const Key& petId,
                                                  int level);

// What a rise to `level` did to a stat: the value before it and the gain, each rounded down on its
// own, so that a fractional growth does not show a gain that rounding made.
struct PetStatRise {
  double before = 0;
  double gain = 0;
};
std::array<PetStatRise, petStats.size()> petStatRise(const Template& templates, const Key& petId,
                                                     int level);

}  // namespace zumel
