// The slotted containers, under the names by which requests and the message "swap" know them.
#pragma once

#include <array>
#include <string_view>

namespace zumel {

struct BagType {
  std::string_view name;
  std::string_view container;  // The record's field that holds the slots,
  std::string_view capacity;   // and the one that says how many there are.

  bool operator==(const BagType&) const = default;
};

namespace bags {

inline constexpr BagType bag{"bag", "b_bag", "bag_max"};
inline constexpr BagType equip{"equip", "b_equip", "equip_max"};
inline constexpr BagType petEquip{"petEquip", "b_petEquip", "pet_equip_max"};
inline constexpr BagType gem{"gem", "b_gem", "gem_max"};
inline constexpr BagType wain{"wain", "b_wain", "wain_max"};
inline constexpr BagType wainBag{"wainBag", "b_wainBag", "wainBag_max"};
inline constexpr BagType wainTemp{"wainTemp", "b_wainTemp", "wainTemp_max"};
inline constexpr BagType petWain{"petWain", "b_petWain", "pet_wain_max"};

inline constexpr std::array all{bag, equip, petEquip, gem, wain, wainBag, wainTemp, petWain};

constexpr const BagType* find(std::string_view name) {
  for (const BagType& type : all) {
    if (type.name == name) return &type;
  }
  return nullptr;
}

}  // namespace bags
}  // namespace zumel
