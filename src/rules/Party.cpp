/*
 * Translates between battle slots, pet ids and the numbered keys of worn things. The pet lookups
 * build on getPet and getBattlePet, so an absent entry is judged in one place.
 */
#include "rules/Party.h"

namespace zumel {
namespace {

constexpr int petKeyStride = 50;

}  // namespace

// Key 53 gives 53 / 50 + 1 = pet 2 and slot 53 % 50 = 3, and key() turns that back into 53. Slots
// must stay within 1 to 49, as key 50 already reads as pet 2.
PartySlot PartySlot::ofPetKey(const Key& key) {
  const int number = Value(key.id()).integer();
  return {number / petKeyStride + 1, number % petKeyStride};
}

Id PartySlot::key() const {
  return std::to_string(petIndex == 0 ? slot : (petIndex - 1) * petKeyStride + slot);
}

namespace PetLogic {

const Value& getPet(const PlayerRecord& player, const Key& petId) {
  return player.get("b_pet", petId);
}

bool hasPet(const PlayerRecord& player, const Key& petId) {
  return !getPet(player, petId).isNull();
}

int getLevel(const PlayerRecord& player, const Key& petId) {
  return getPet(player, petId)["level"].integer(1);
}

std::optional<Id> getBattlePet(const PlayerRecord& player, int petIndex) {
  const Id id = player.get("b_battlePet", petIndex)["id"].text();
  return id.empty() ? std::nullopt : std::optional(id);
}

std::optional<int> getBattleIndex(const PlayerRecord& player, const Key& petId) {
  // A record may name a third slot, though it has no place in the party.
  for (int petIndex = 1; petIndex <= battleSlots + 1; ++petIndex) {
    // An empty battle slot yields nothing, which equals no id, so even an empty petId finds no
    // slot.
    if (getBattlePet(player, petIndex) == petId.id()) return petIndex;
  }
  return std::nullopt;
}

bool isBattlePet(const PlayerRecord& player, const Key& petId) {
  return getBattleIndex(player, petId).has_value();
}

std::vector<PartyMember> generateBattlePetData(const PlayerRecord& player) {
  std::vector<PartyMember> party{{player.id()}};
  for (int petIndex = 1; petIndex <= battleSlots; ++petIndex) {
    if (const auto petId = getBattlePet(player, petIndex)) party.push_back({*petId, petIndex});
  }
  return party;
}

}  // namespace PetLogic
}  // namespace zumel
