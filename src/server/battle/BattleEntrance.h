// Opens battles, and has the developers' way out of one. A player has opened at most one at a time,
// which "bfID" in the record names.
#pragma once

#include "server/battle/BattleManager.h"
#include "server/world/Rules.h"

namespace zumel::server {

class BattleEntrance : public Rules {
 public:
  explicit BattleEntrance(World& world);

  // These refuse the request when no battle can be built.
  void enterBattle(Player& player, const battle::RawBattleFieldData& request,
                   const IdMap<PlayerRecord>& absent = {});
  void standardEnterBattle(Player& player, const std::vector<Key>& list = {});
  void pvpEnterBattle(Player& player, const std::vector<Key>& opponents);
  // Like enterBattle(), but the battle is nobody's own.
  const BattleField& prepareEnterBattle(const battle::RawBattleFieldData& request,
                                        const IdMap<PlayerRecord>& absent = {});

  void testEnterBattle(const Player& player);
  void testExitBattle(const Player& player, const Id& bfID, Value retData);

  // Deletes the player's own battle, if there is one.
  void closeBattle(Player& player);

  // For services that the host may have: groups, battle items, and the end of a battle.
  std::function<std::vector<Key>(const Player&)> getGroupByPlayer;
  Signal<Player&, const Id& /*slot*/, int /*count*/> delBattleItem;
  Signal<const Id& /*playerId*/, const BattleField&, const Value& /*retData*/>
      onClientCallExitBattle;
  Signal<Player&, const Id& /*eid*/, const Value& /*log*/, int /*result*/> exitEnemyList;

 private:
  void enterWithGroup(Player& player, const std::vector<Key>& list, bool isPVP);
  // Answers false when the player is not online.
  bool deleteItemsByLog(const Id& playerId, const BattleField& field);

  BattleManager& manager_;
  IdMap<Subscription> delayedEntries_;
};

}  // namespace zumel::server
