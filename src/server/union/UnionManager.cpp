/*
 * Holds the unions' records and, beside them in memory, a table of crystal totals for ranking.
 * Changes to a record go through change, which ties them to the running transaction, and
 * updateRank does the same for the table by hand. The table is rebuilt from the records at
 * construction. Answers for a player go back through Union and UnionBuff, which write the player's
 * record.
 */
#include "server/union/UnionManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/NumberText.h"
#include "server/host/Storage.h"
#include "server/union/Union.h"
#include "server/union/UnionBuff.h"
#include "server/world/PlayerStore.h"

namespace zumel::server {
namespace {

Value getPath(const Value& root, std::span<const Value> keys) {
  return keys.empty() ? root : getPath(root[Key(keys[0])], keys.subspan(1));
}

// Works on copies from the top down and writes each one back on the way up: for b_members, 7,
// level it sets level in the member's copy, that copy in b_members, and that in the root.
void setPath(Value& root, std::span<const Value> keys, const Value& value) {
  if (keys.empty()) return void(root = value);
  Value child = root[Key(keys[0])];
  setPath(child, keys.subspan(1), value);
  root.set(Key(keys[0]), std::move(child));
}

// These names are keys in the stored records. The constructor reads the totals back by them, so
// under a changed name the saved totals would not be found.
const char* rankName(UnionManager::Rank rank) {
  return rank == UnionManager::Rank::GUILD_ICE ? "GUILD_ICE" : "GUILD_FIRE";
}

}  // namespace

UnionManager::UnionManager(World& world) : world_(world), unions_(world, "unions") {
  for (const auto& [uid, record] : unions_.records()) {
    for (const Rank rank : {Rank::GUILD_ICE, Rank::GUILD_FIRE}) {
      if (const double total = record["ranks"][rankName(rank)].number()) ranks_[rank][uid] = total;
    }
  }
}

std::optional<Id> UnionManager::getIDByName(const std::string& name) const {
  for (const auto& [uid, record] : unions_.records()) {
    if (record["name"] == name) return uid;
  }
  return std::nullopt;
}

Id UnionManager::create(const Player& leader, const std::string& name) {
  // One more than the last id: after 1, 2 and 10 comes 11. This relies on the records being in
  // numeric order; in text order 9 would stand last and 10 be given out twice.
  const Id uid = unions_.records().empty()
                     ? "1"
                     : numberText(std::stod(unions_.records().rbegin()->first) + 1);
  change(uid) = Value::object(
      {{"id", uid},
       {"name", name},
       {"leader", leader.id()},
       {"b_members",
        Value::object({{leader.id(), Value::object({{"level", leader.record().level()},
                                                    {"name", leader.record().get("name")}})}})},
       {"b_questTech", Value::object()},
       {"questTotal", 0},
       {"iceCrystal", 0},
       {"fireCrystal", 0}});
  return uid;
}

const Value* UnionManager::getUnion(const Id& uid) const { return unions_.find(uid); }

Value UnionManager::innerGet(const Id& uid, const Value::List& keys) const {
  const Value* found = getUnion(uid);
  return found ? getPath(*found, keys) : Value();
}

bool UnionManager::innerSet(const Id& uid, const Value& value, const Value::List& keys) {
  // Without keys, setPath would replace the whole record, so an empty path is refused.
  if (!getUnion(uid) || keys.empty()) return false;
  setPath(change(uid), keys, value);
  return true;
}

bool UnionManager::addProp(const Id& uid, const std::string& property, double amount) {
  if (!getUnion(uid)) return false;
  Value& record = change(uid);
  // A property not yet in the record counts as 0.
  record.set(property, record[property].number() + amount);
  return true;
}

// Only the log is written here; taking the price and giving the item are left to the caller.
bool UnionManager::buyItem(const Id& uid, const Id& playerId, const Id& item, int count) {
  if (!getUnion(uid)) return false;
  Value& record = change(uid);
  Value log = record["b_shopLog"];
  log.push(Value::object({{"player", playerId},
                          {"item", item},
                          {"num", count},
                          {"time", static_cast<double>(world_.host.clock.seconds())}}));
  record.set("b_shopLog", log);
  return true;
}

void UnionManager::updateRank(Rank rank, const Id& uid, double amount) {
  if (!getUnion(uid)) return;
  const double total = ranks_[rank][uid] + amount;
  Value& record = change(uid);
  Value ranks = record["ranks"];
  ranks.set(rankName(rank), total);
  record.set("ranks", ranks);
  // Taken before the table changes, for the undo step below: the table is not a stored record, so
  // without that step a failed transaction would leave it ahead of the records.
  const auto before = ranks_[rank];
  ranks_[rank][uid] = total;
  world_.join(
      &ranks_[rank], [] {}, [this, rank, before] { ranks_[rank] = before; });
}

std::vector<std::pair<Id, double>> UnionManager::rank(Rank rank) const {
  const auto found = ranks_.find(rank);
  if (found == ranks_.end()) return {};
  std::vector<std::pair<Id, double>> places(found->second.begin(), found->second.end());
  // Unions with equal totals keep the order they have in the table.
  std::ranges::stable_sort(places, std::greater{}, &std::pair<Id, double>::second);
  return places;
}

void UnionManager::checkInUnion(Player& player, const Id& uid) {
  const Value* found = getUnion(uid);
  if (found && (*found)["b_members"].has(player.id())) return;
  // Reached both when the union is gone and when it no longer lists the player. The uid of 0 also
  // clears the buffs.
  world_.host.modules.get<Union>().setPlayerData(player, 0, {});
}

void UnionManager::getBuff(Player& player) {
  const Value* found = getUnion(player.record().get("uid").text());
  // A union just created has no b_buff, so its members are handed an empty value until one is set.
  if (found) world_.host.modules.get<UnionBuff>().set(player, (*found)["b_buff"]);
}

// The union as it is now, to be stored with the transaction, or put back if that fails.
Value& UnionManager::change(const Id& uid) { return unions_.change(uid); }

}  // namespace zumel::server
