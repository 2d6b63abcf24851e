// Reading the slots of a bag. An item there has an `id` and a `num`; equipment also has a `level`
// and its `gems` by socket.
#pragma once

#include <optional>

#include "rules/BagType.h"
#include "rules/PlayerRecord.h"

namespace zumel {

// The column `bagType` of "Item".
enum class ItemKind { Ordinary = 1, Equipment = 2, Gem = 3, StarSoul = 4 };

// The character's level from which equipment may be sold.
inline constexpr int equipSellLevel = 10;

namespace bags {

// What the record says, within reason: a damaged number must not make anyone list billions of
// slots.
int capacity(const PlayerRecord& player, const BagType& type);

// Neither looks past the bag's capacity.
int count(const PlayerRecord& player, const BagType& type, const Key& itemId);
std::optional<int> firstFreeSlot(const PlayerRecord& player, const BagType& type);

}  // namespace bags
}  // namespace zumel
