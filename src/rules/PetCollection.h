// Sets of pets that give the character a lasting bonus, once, when every member has been raised to
// its level. Client and server judge a set alike.
#pragma once

#include <vector>

#include "rules/PlayerRecord.h"

namespace zumel {

class Row;
class Template;

struct CollectMember {
  Id petId;
  int level = 0;
};

namespace PetCollection {

inline constexpr int membersPerSet = 3;

// The pets that a row of "PetCollect" names; a set may name fewer than three.
std::vector<CollectMember> members(const Row& set);
// Owned, at the level or above.
bool qualifies(const PlayerRecord& player, const CollectMember& member);
bool isComplete(const PlayerRecord& player, const Row& set);
bool isClaimed(const PlayerRecord& player, const Key& setId);

}  // namespace PetCollection
}  // namespace zumel
