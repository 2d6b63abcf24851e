/*
 * Sells from two sources that meet in sell(): fixed rows of "Shop", and the offers that
 * dealMystery() has written into the player's b_mystery. The offers are dealt when a player enters
 * on a new day, when the regular check notices a new day, or when the player pays for it. A paid
 * deal leaves the note of the day alone, so it does not delay the next daily one.
 */
#include "server/standin/ShopRules.h"

#include "base/Clock.h"
#include "base/MathUtil.h"
#include "base/TimeUtil.h"
#include "net/rpc/Shop.h"
#include "server/standin/GainRules.h"

namespace zumel::server {
namespace {

constexpr int renewalCheckSeconds = 60;

// The refusal that names the shortfall.
const char* shortOf(std::string_view currency) {
  if (currency == "money") return "7";
  return currency == "wainMoney" ? "408" : "6";
}

}  // namespace

ShopRules::ShopRules(World& world) : Rules(world) {
  when(world.entering, [this](Player& player) { renewMystery(player); });
  // This reaches players who stay online past midnight: with offers dealt at 23:50, the first
  // check after 0:00 deals new ones.
  every(renewalCheckSeconds, [this](Player& player) { renewMystery(player); });

  on(RPC::exchange, [this](Player& player, const Id& id) { exchange(player, id); });
  on(RPC::exchangeMystery, [this](Player& player, int slot) { exchangeMystery(player, slot); });
  on(RPC::refreshMystery, [this](Player& player) {
    require(player.hasEnoughProp(mysteryRefreshPrice, "money"), "7");
    player.add("money", -mysteryRefreshPrice);
    dealMystery(player);
  });
}

void ShopRules::exchange(Player& player, const Id& shopRowId) const {
  const Row& row = required(templates().find("Shop", shopRowId));
  const Id& shop = row.text("shopId");
  require(shop == "1" || shop == "2" || shop == "3");
  // The star-soul shop takes points, whatever the row says.
  const std::string currency = shop == "1" ? "wainMoney" : row.text("moneyType");
  // The row's own id serves as the id of the item sold, one piece at a time.
  sell(player, row.id(), 1, currency, row.number("value"));
}

void ShopRules::exchangeMystery(Player& player, int slot) const {
  require(slot >= 1 && slot <= mysterySlots);
  const std::string key = "item" + std::to_string(slot);
  const Value& offered = player.record().get("b_mystery")[key];
  // A slot is empty once its offer has been bought, or if there were too few rows to fill it.
  require(!offered.isNull());
  const Row& offer = required(templates().find("Mystery", offered.text()));
  // A number below 1 in the row still sells one piece.
  sell(player, offer.text("itemId"), std::max(offer.integer("num"), 1), offer.text("moneyType"),
       offer.number("value"));
  // Emptying the slot makes each offer good for one purchase; it comes after sell(), so a refused
  // sale keeps the offer.
  player.set("b_mystery", key, {});
}

void ShopRules::sell(Player& player, const Id& itemId, int count, std::string_view currency,
                     double price) const {
  // The currency comes from a template row and names the field of the record to charge, so only
  // these three are let through. A price of 0 passes, but a negative one would add currency
  // instead of taking it.
  require(currency == "gold" || currency == "money" || currency == "wainMoney");
  require(price >= 0 && player.hasEnoughProp(price, currency), shortOf(currency));
  rules<GainRules>().give(player, {Value::object({{"id", itemId}, {"num", count}})});
  player.add(currency, -price);
}

void ShopRules::renewMystery(Player& player) const {
  const auto day = static_cast<std::time_t>(player.note("mysteryDay").number());
  // Without a numeric note the player has had no daily deal yet, and the day must not be compared.
  if (player.note("mysteryDay").isNumber() && isSameDay(day, now())) return;
  player.setNote("mysteryDay", now());
  dealMystery(player);
}

void ShopRules::dealMystery(Player& player) const {
  IdMap<double> left;
  // Equal weights give each row the same chance.
  for (const Row* row : templates().getTemplate("Mystery")) left[row->id()] = 1;
  Value offers = Value::object();
  for (int slot = 1; slot <= mysterySlots && !left.empty(); ++slot) {
    // The id is held by value because the erase below removes the entry it was chosen from.
    const Id chosen = *MathUtil::randomIndex(world().random, left);
    offers.set("item" + std::to_string(slot), chosen);
    left.erase(chosen);
  }
  // The whole set is replaced, including slots already bought. With only four rows, item1 to item4
  // are filled and the rest stay absent.
  player.set("b_mystery", offers);
}

}  // namespace zumel::server
