// The seven elements, whose seeking and lighting give miracle energy, and whose summoning with all
// seven lit gives much more. Both sides name the same amounts.
#pragma once

#include <array>
#include <string>

namespace zumel::DragonPearls {

inline constexpr int elements = 7;

struct Element {
  int energy;  // What a seek that finds it gives; lighting it gives twice as much.
  int price;   // In diamonds, to light it.
};

inline constexpr std::array<Element, elements> table{
    {{1, 2}, {2, 5}, {3, 10}, {4, 20}, {5, 30}, {6, 50}, {7, 100}}};

inline constexpr int miracleEnergy = 100;

inline const Element& element(int number) { return table.at(number - 1); }
// The key of `b_dragon` that holds 1 while the element is lit.
inline std::string key(int number) { return "b" + std::to_string(number); }

}  // namespace zumel::DragonPearls
