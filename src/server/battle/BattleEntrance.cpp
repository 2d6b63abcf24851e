/*
 * Opens battles through the BattleManager, tells the participants who are online, and keeps the
 * opener's battle key in his record. The standard, group and arena ways in all end in
 * enterBattle(), which replaces the battle that the player had. A player who leaves loses both his
 * waiting entry and his battle. testExitBattle() goes the other way: it settles items and results
 * for each fighter and then deletes the battle.
 */
#include "server/battle/BattleEntrance.h"

#include "battle/BattleConfig.h"
#include "net/rpc/Battle.h"
#include "server/host/ServerLog.h"
#include "server/host/TryCall.h"

namespace zumel::server {
namespace {

constexpr Milliseconds testEntryDelay = 3000;
constexpr int lost = static_cast<int>(battle::BattleResult::Lose);

}  // namespace

BattleEntrance::BattleEntrance(World& world) : Rules(world), manager_(rules<BattleManager>()) {
  // A key that a crash has left in the record may by now be that of someone else's battle.
  when(world.entering, [](Player& player) { player.setQuietly("bfID", {}); });
  // The waiting entry goes too, or its timer would come due for a player who has left.
  when(world.leaving, [this](Player& player) {
    delayedEntries_.erase(player.id());
    closeBattle(player);
  });
}

void BattleEntrance::enterBattle(Player& player, const battle::RawBattleFieldData& request,
                                 const IdMap<PlayerRecord>& absent) {
  // The new battle is built before the old one is closed, so a refused request leaves the player's
  // present battle alone. The key is written last because closeBattle() deletes whatever "bfID"
  // names and then clears it.
  const Id key = prepareEnterBattle(request, absent).key;
  closeBattle(player);
  player.setQuietly("bfID", key);
}

void BattleEntrance::standardEnterBattle(Player& player, const std::vector<Key>& list) {
  Log::info("BattleEntrance.standardEnterBattle", player.id());
  enterWithGroup(player, list, false);
  Log::info("BattleEntrance.standardEnterBattle end", player.id());
}

void BattleEntrance::pvpEnterBattle(Player& player, const std::vector<Key>& opponents) {
  enterWithGroup(player, opponents, true);
}

void BattleEntrance::enterWithGroup(Player& player, const std::vector<Key>& list, bool isPVP) {
  // The hook may be unset, and calling an empty std::function throws; without a group service the
  // player fights alone.
  const auto group = getGroupByPlayer ? getGroupByPlayer(player) : std::vector<Key>();
  enterBattle(player, battle::getRawBattleFieldData(player.id(), group, list, isPVP));
}

// The reference points into the manager's own store, so it must not be used once the battle is
// deleted. Participants who are offline get no message.
const BattleField& BattleEntrance::prepareEnterBattle(const battle::RawBattleFieldData& request,
                                                      const IdMap<PlayerRecord>& absent) {
  const BattleField& field = required(manager_.createBattleField(request, absent));
  for (const Id& id : field.charList) {
    Log::info("BattleEntrance.prepareEnterBattle", field.key, id);
    if (Player* player = world().getPlayerById(id))
      player->send(RPC::onPrepareEnterBattle, field.data);
  }
  return field;
}

// Harmless without a battle: the manager's keys are numbers from 1, so an empty "bfID" matches
// none.
void BattleEntrance::closeBattle(Player& player) {
  manager_.deleteBattleField(player.record().get("bfID"));
  player.setQuietly("bfID", {});
}

void BattleEntrance::testEnterBattle(const Player& player) {
  // Assigning replaces an entry that is still waiting. The timer captures the id and not the
  // Player, who may be gone three seconds later.
  delayedEntries_[player.id()] =
      world().host.timer.setTimeout(testEntryDelay, [this, id = player.id()] {
        tryCall([&] {
          world().transact([&] { standardEnterBattle(required(world().getPlayerById(id))); });
        });
      });
}

void BattleEntrance::testExitBattle(const Player& player, const Id& bfID, Value retData) {
  const BattleField* found = manager_.getBattleField(bfID);
  if (!found || found->useServerCalc) return;
  const BattleField field = *found;  // The listeners may close it.
  if (field.getPlayer(player.id())) {
    for (const Id& id : field.charList) {
      // retData is this method's own copy, and a loss stays in it for the fighters after this one.
      // With a, b and c in the list and only b offline, a gets the uploaded result, b and c a
      // loss.
      if (!deleteItemsByLog(id, field)) retData.set("result", lost);
      onClientCallExitBattle(id, field, retData);
      Player* member = world().getPlayerById(id);
      if (member && field.data.has("eid")) {
        exitEnemyList(*member, field.data["eid"].text(), field.log, retData["result"].integer());
      }
    }
  }
  manager_.deleteBattleField(bfID);
  Log::info("BattleEntrance.testExitBattle", bfID);
}

bool BattleEntrance::deleteItemsByLog(const Id& playerId, const BattleField& field) {
  Player* player = world().getPlayerById(playerId);
  if (!player) return false;
  // The log's objects are keyed by the same index that getPlayer() works out.
  const Value& object = field.log["2"][field.getPlayer(playerId).value_or("")];
  for (const auto& [slotFromZero, count] : object["itemObject"].map()) {
    // The log counts slots from 0 and the item service from 1, so key 0 becomes slot 1.
    const Id slot = Value(Value(slotFromZero).number() + 1).text();
    Log::info("BattleEntrance.deleteItemsByLog", playerId, slot, count);
    delBattleItem(*player, slot, count.integer());
  }
  return true;
}

}  // namespace zumel::server
