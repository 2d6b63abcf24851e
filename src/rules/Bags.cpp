#include "rules/Bags.h"

namespace zumel::bags {

int count(const PlayerRecord& player, const BagType& type, const Key& itemId) {
  int total = 0;
  for (int slot = 1; slot <= player.integer(type.capacity); ++slot) {
    const Value& item = player.get(type.container, slot);
    if (item["id"].text() == itemId.id()) total += item["num"].integer();
  }
  return total;
}

std::optional<int> firstFreeSlot(const PlayerRecord& player, const BagType& type) {
  for (int slot = 1; slot <= player.integer(type.capacity); ++slot) {
    if (player.get(type.container, slot).isNull()) return slot;
  }
  return std::nullopt;
}

}  // namespace zumel::bags
