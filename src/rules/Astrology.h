// What client and server both know of drawing star souls: the tiers, their prices in gold and the
// record's flags that light them, and how far a soul advances.
#pragma once

#include <array>
#include <string>

namespace zumel::astrology {

inline constexpr int tiers = 5;
inline constexpr std::array<double, tiers> prices{6000, 8000, 12000, 20000, 60000};
// The draws wait in a bag of their own until they are collected.
inline constexpr int tempSlots = 12;
inline constexpr int bagSlots = 16;
inline constexpr int maxLevel = 12;

// The tier counts from 1. Its key in "b_wainBtn" holds the number 1 while it is lit.
inline double price(int tier) { return prices.at(tier - 1); }
inline std::string flag(int tier) { return "btn" + std::to_string(tier); }

}  // namespace zumel::astrology
