/*
 * Ties a player's record to the union's record held by UnionManager. The player carries the uid,
 * and the methods turn it into a lookup or a change on the manager's side, with member data under
 * b_members. On entering, membership is checked before the buffs are asked for, so a player who
 * was let go has uid 0 by then and gets none. A level gained is copied into the member's entry.
 */
#include "server/union/Union.h"

#include "base/Utf8.h"
#include "server/host/ServerLog.h"
#include "server/standin/LevelRules.h"
#include "server/union/UnionBuff.h"
#include "server/union/UnionManager.h"

namespace zumel::server {
namespace {

// One gift counts twice, in the union's stock and in its rank total. The rank is touched only when
// the stock could be raised, so a missing union changes neither.
bool addCrystal(World& world, const Player& player, double amount, const char* property,
                UnionManager::Rank rank) {
  auto& manager = world.host.modules.get<UnionManager>();
  const Id uid = Union::uidOf(player);
  if (!Union::hasUnion(player) || !manager.addProp(uid, property, amount)) return false;
  manager.updateRank(rank, uid, amount);
  return true;
}

}  // namespace

Union::Union(World& world) : Rules(world) {
  when(world.entered, [this](Player& player) {
    checkInUnion(player);
    rules<UnionBuff>().get(player);
  });
  when(rules<LevelRules>().levelledUp, [this](Player& player) {
    if (hasUnion(player)) setPlayer(player, player.record().level(), {"level"});
  });
}

// A player who never had a union may have no uid at all, while one who left has 0; both count as
// none.
bool Union::hasUnion(const Player& player) {
  const Value& uid = player.record().get("uid");
  return !uid.isNull() && uid != 0;
}

bool Union::create(Player& player, const std::string& name) {
  // The name's limit is in bytes, not characters: seven characters of three bytes each fill the
  // 21.
  auto& manager = rules<UnionManager>();
  // A name that a client cannot draw is refused with the rest.
  if (hasUnion(player) || name.empty() || name.size() > maxNameBytes || !utf8::isValid(name) ||
      manager.getIDByName(name) || !player.hasEnoughProp(price, currency)) {
    return false;
  }
  player.add(currency, -price);
  const Id uid = manager.create(player, name);
  // The player keeps the uid as a number, with 0 for no union; uidOf turns it back into the text
  // that the manager looks unions up by.
  setPlayerData(player, Value(uid).number(), *manager.getUnion(uid));
  return true;
}

void Union::setPlayerData(Player& player, const Value& uid, const Value& unionData) {
  player.set("uid", uid);
  player.set("b_union", unionData);
  // The buffs were lent by the union, so they go with it.
  if (uid == 0) exit(player);
}

void Union::exit(Player& player) { rules<UnionBuff>().clear(player); }

void Union::checkInUnion(Player& player) {
  if (hasUnion(player)) rules<UnionManager>().checkInUnion(player, uidOf(player));
}

bool Union::set(const Player& player, const Value& value, const Value::List& keys) {
  if (!hasUnion(player)) Log::error("");
  return rules<UnionManager>().innerSet(uidOf(player), value, keys);
}

Value Union::get(const Id& uid, const Value::List& keys) const {
  return rules<UnionManager>().innerGet(uid, keys);
}

// With the keys {"level"}, the path is b_members, the player's id, level. Without keys it ends at
// the member's entry, which the value then replaces whole.
bool Union::setPlayer(const Player& player, const Value& value, const Value::List& keys) {
  if (!hasUnion(player)) return false;
  Value::List path{"b_members", player.id()};
  path.insert(path.end(), keys.begin(), keys.end());
  return set(player, value, path);
}

Value Union::getPlayer(const Player& player, const Value::List& keys) const {
  if (!hasUnion(player)) Log::error("");
  Value::List path{"b_members", player.id()};
  path.insert(path.end(), keys.begin(), keys.end());
  return get(uidOf(player), path);
}

bool Union::addIceCrystal(const Player& player, double amount) {
  return addCrystal(world(), player, amount, "iceCrystal", UnionManager::Rank::GUILD_ICE);
}

bool Union::addFireCystal(const Player& player, double amount) {
  return addCrystal(world(), player, amount, "fireCrystal", UnionManager::Rank::GUILD_FIRE);
}

}  // namespace zumel::server
