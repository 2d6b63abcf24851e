/*
 * Walks a container's slots from 1 up to the capacity that the record gives, to add up an item or
 * to find a gap.
 */
#include "rules/Bags.h"

#include <algorithm>

namespace zumel::bags {

int capacity(const PlayerRecord& player, const BagType& type) {
  constexpr int mostSlots = 4096;
  // Only the upper end is limited; at zero or below, the loops here do not run at all.
  return std::min(player.integer(type.capacity), mostSlots);
}

int count(const PlayerRecord& player, const BagType& type, const Key& itemId) {
  int total = 0;
  for (int slot = 1; slot <= capacity(player, type); ++slot) {
    const Value& item = player.get(type.container, slot);
    // Stacks add up: 5 in one slot and 3 in another give 8.
    if (item["id"].text() == itemId.id()) total += item["num"].integer();
  }
  return total;
}

std::optional<int> firstFreeSlot(const PlayerRecord& player, const BagType& type) {
  for (int slot = 1; slot <= capacity(player, type); ++slot) {
    if (player.get(type.container, slot).isNull()) return slot;
  }
  return std::nullopt;
}

}  // namespace zumel::bags
