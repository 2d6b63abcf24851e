/*
 * Keeps a player's vip level in step with the pay total, and hands out level gifts and timed free
 * diamonds. The thresholds are worked out once, at construction; updateLevel compares the pay
 * total with them when a player enters, after a request is served, and straight after raisePay.
 * Gifts are marked by level in b_vip, and the diamond field holds the time of the last claim.
 */
#include "server/standin/VipRules.h"

#include "net/rpc/Diamond.h"
#include "net/rpc/Vip.h"
#include "rules/VipLogic.h"
#include "server/standin/RewardRules.h"

namespace zumel::server {
namespace {

constexpr int itemTableColumns = 8;

}  // namespace

VipRules::VipRules(World& world) : Rules(world), thresholds_(VipLogic::thresholds(templates())) {
  // A seeded account may come with any amount paid, and a game master's script may set it.
  when(world.entering, [this](Player& player) { updateLevel(player); });
  when(world.served, [this](Player& player, std::string_view) { updateLevel(player); });
  on(RPC::vipAward, [this](Player& player, int level) { vipAward(player, level); });
  on(RPC::getDiamond, [this](Player& player) { getDiamond(player); });
}

void VipRules::raisePay(Player& player, double diamonds) const {
  require(diamonds > 0);
  player.add("pay", diamonds);
  updateLevel(player);
}

// A level is never taken away.
void VipRules::updateLevel(Player& player) const {
  const int reached = VipLogic::levelOf(thresholds_, player.record().number("pay"));
  // At vip 3, a total that reaches only 2 writes nothing, and one that reaches 5 sets 5 at once.
  if (reached > player.record().integer("vip")) player.set("vip", reached);
}

void VipRules::vipAward(Player& player, int level) const {
  require(level >= 1 && level <= VipLogic::topLevel);
  require(player.record().integer("vip") >= level, "301");
  require(!VipLogic::hasAward(player.record(), level), "603");
  const Row& vip = required(templates().find("Vip", level));
  const Row& gift = required(templates().find("ItemTable", vip.text("itemTable")));
  rules<RewardRules>().grant(player, gift, "item", itemTableColumns);
  player.set("b_vip", std::to_string(level), 1);
}

void VipRules::getDiamond(Player& player) const {
  const Value& last = player.record().get("diamond");
  // The times are in seconds and the comparison is strict: 900 after the last claim is refused,
  // 901 accepted. A field that holds no number is refused too, not taken for a first claim.
  require(last.isNumber() && static_cast<double>(now()) - last.number() > diamondWait, "16");
  const int level = player.record().integer("vip");
  double diamonds = VipLogic::getLevelValue(templates(), "23", level);
  const double bonus = VipLogic::getLevelValue(templates(), "25", level);
  // The draw is made only where the row gives a bonus; 0.2 adds it, 0.5 does not.
  if (bonus > 0 && world().random.unit() < bonusChance) diamonds += bonus;
  player.add("money", diamonds);
  player.set("diamond", static_cast<double>(now()));
}

}  // namespace zumel::server
