/*
 * Keeps a union's buffs on the player's own record. The request goes out through get, and
 * UnionManager answers by calling set, so true from get means that the union was asked, not that
 * it had any buffs to give.
 */
#include "server/union/UnionBuff.h"

#include "server/union/Union.h"
#include "server/union/UnionManager.h"

namespace zumel::server {

bool UnionBuff::get(Player& player) {
  if (!Union::hasUnion(player)) return false;
  rules<UnionManager>().getBuff(player);
  return true;
}

void UnionBuff::set(Player& player, const Value& buffs) { player.set("b_unionBuff", buffs); }

void UnionBuff::setSpec(Player& player, const std::string& name, const Value& value) {
  player.set("b_unionBuff", name, value);
}

void UnionBuff::clear(Player& player) { player.set("b_unionBuff", Value()); }

void UnionBuff::updateProp(const Value& record,
                           const std::function<void(const std::string&, double)>& update) {
  for (const auto& [name, value] : record["b_unionBuff"].map()) update(name, value.number());
}

}  // namespace zumel::server
