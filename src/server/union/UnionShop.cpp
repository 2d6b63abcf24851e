/*
 * Sells a shop row's item to a union member, with the checks first and the changes after.
 */
#include "server/union/UnionShop.h"

#include "server/standin/GainRules.h"
#include "server/union/Union.h"
#include "server/union/UnionManager.h"

namespace zumel::server {

bool UnionShop::buy(Player& player, const Id& shopId, int count) {
  const Row* row = templates().find("Shop", shopId);
  if (!Union::hasUnion(player) || !row || count <= 0) return false;
  const Row* item = templates().find("Item", row->text("itemId"));
  // Room is checked before anything is paid, so that the price is not taken for items that do not
  // fit.
  if (!item || !rules<GainRules>().canAddItem(player.record(), *item, count)) return false;
  const std::string& currency = row->text("moneyType");
  const double price = row->number("price");
  if (!player.hasEnoughProp(price, currency) || !player.record().get(currency).isNumber())
    return false;
  // The log entry comes before the payment because it can still fail, when the player's uid names
  // a union that no longer exists; the player then keeps the money.
  if (!rules<UnionManager>().buyItem(Union::uidOf(player), player.id(), item->id(), count))
    return false;
  player.add(currency, -price);
  rules<GainRules>().give(player, {Value::object({{"id", item->id()}, {"num", count}})});
  return true;
}

}  // namespace zumel::server
