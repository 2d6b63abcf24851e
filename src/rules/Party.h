// The battle party: the character and the pets of the two battle slots, and the slots in which each
// of them wears things.
#pragma once

#include <optional>
#include <vector>

#include "rules/BagType.h"
#include "rules/PlayerRecord.h"

namespace zumel {

// A kind of thing that is worn. The character has a container of its own for it. The pets share
// another, in blocks of keys that belong to the battle slot, whichever pet stands there.
struct Outfit {
  const BagType& ofCharacter;
  const BagType& ofPets;
  int countedPetSlots;  // How far into a pet's block a thing still gives its bonus.

  const BagType& bag(int petIndex) const { return petIndex == 0 ? ofCharacter : ofPets; }
};

namespace outfits {
inline constexpr Outfit equipment{bags::equip, bags::petEquip, 9};
inline constexpr Outfit starSouls{bags::wain, bags::petWain, 8};
}  // namespace outfits

// One slot of one party member.
struct PartySlot {
  int petIndex = 0;  // The battle slot; 0 for the character.
  int slot = 1;

  // From a key of the pets' shared container.
  static PartySlot ofPetKey(const Key& key);
  Id key() const;

  bool operator==(const PartySlot&) const = default;
};

struct PartyMember {
  Id id;             // The player's or the pet's.
  int petIndex = 0;  // The battle slot; 0 for the character.

  bool isPet() const { return petIndex != 0; }
  PartySlot slot(int number) const { return {petIndex, number}; }

  // Requests about a member come in pairs, of which the pet's names the pet first.
  template <class Request>
  std::pair<Request, Value::List> request(const Request& ofCharacter, const Request& ofPet,
                                          Value::List arguments) const {
    if (isPet()) arguments.insert(arguments.begin(), id);
    return {isPet() ? ofPet : ofCharacter, std::move(arguments)};
  }

  bool operator==(const PartyMember&) const = default;
};

namespace PetLogic {

inline constexpr int battleSlots = 2;

// The pet's entry in "b_pet".
const Value& getPet(const PlayerRecord& player, const Key& petId);
bool hasPet(const PlayerRecord& player, const Key& petId);
// 1 where the entry names none.
int getLevel(const PlayerRecord& player, const Key& petId);

// The id of the pet in a battle slot, and the other way round.
std::optional<Id> getBattlePet(const PlayerRecord& player, int petIndex);
std::optional<int> getBattleIndex(const PlayerRecord& player, const Key& petId);
bool isBattlePet(const PlayerRecord& player, const Key& petId);

// The character, then the pets by battle slot. An empty slot leaves no gap.
std::vector<PartyMember> generateBattlePetData(const PlayerRecord& player);

}  // namespace PetLogic
}  // namespace zumel
