/*
 * Judges a set by checking each pet its row names against the player's pets, while the claim is
 * looked up separately in "b_petCo".
 */
#include "rules/PetCollection.h"

#include <algorithm>

#include "data/Row.h"
#include "rules/Party.h"

namespace zumel::PetCollection {

std::vector<CollectMember> members(const Row& set) {
  std::vector<CollectMember> found;
  for (int i = 1; i <= membersPerSet; ++i) {
    const std::string n = std::to_string(i);
    if (set.has("pet" + n)) found.push_back({set.text("pet" + n), set.integer("lv" + n)});
  }
  return found;
}

bool qualifies(const PlayerRecord& player, const CollectMember& member) {
  // Ownership must be tested too: getLevel gives 1 for a missing pet, which would satisfy a
  // required level of 1.
  return PetLogic::hasPet(player, member.petId) &&
         PetLogic::getLevel(player, member.petId) >= member.level;
}

bool isComplete(const PlayerRecord& player, const Row& set) {
  const auto all = members(set);
  // all_of holds for an empty list, so a row without pets must be ruled out first.
  return !all.empty() &&
         std::ranges::all_of(all, [&](const auto& m) { return qualifies(player, m); });
}

bool isClaimed(const PlayerRecord& player, const Key& setId) {
  return player.get("b_petCo").has(setId);
}

}  // namespace zumel::PetCollection
