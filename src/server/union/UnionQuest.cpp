/*
 * Reads the quest caps from the union's record through Union::get. A new union starts with a total
 * of 0 and no caps by quest, and a quest without an entry reads as 0.
 */
#include "server/union/UnionQuest.h"

#include "server/union/Union.h"

namespace zumel::server {

double UnionQuest::getSpecNum(const Player& player, const Id& questId) const {
  if (!Union::hasUnion(player)) return 0;
  return rules<Union>().get(Union::uidOf(player), {"b_questTech", questId}).number();
}

double UnionQuest::getDailyNum(const Player& player) const {
  if (!Union::hasUnion(player)) return 0;
  return rules<Union>().get(Union::uidOf(player), {"questTotal"}).number();
}

Value UnionQuest::getQuest(const Player& player) const {
  if (!Union::hasUnion(player)) return 0;
  return rules<Union>().get(Union::uidOf(player), {"b_questTech"});
}

}  // namespace zumel::server
