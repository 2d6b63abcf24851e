// Opening and settling battles of dungeons and of the arena. The client runs the fight and reports
// how it went, with its inputs; the server believes that only of the battle that it has opened for
// that player, only once, and only when the inputs give the same result on the server's own copy of
// the fight.
#pragma once

#include "battle/BattleConfig.h"
#include "battle/design/BattleDesign.h"
#include "server/world/Rules.h"

namespace zumel::server {

class BattleRules : public Rules {
 public:
  struct Victory {
    Id dungeonId;
    std::vector<Id> enemyIds;  // Rows of "Enemy", once for each that fell.
  };

  explicit BattleRules(World& world);

  // Sends the player into a fight against a row of "EnemyList", giving up any battle that was still
  // open. Whether the player may enter, and at what cost, is for the caller to check.
  void enterDungeon(Player& player, const Id& dungeonId, const Id& enemyListId);

  // Raised once for a battle that is won. Listeners give its rewards and list them for the result
  // panel: {type: "gold" or "exp", value} and {type: "item", id, num}.
  Signal<Player&, const Victory&, Value::List& /*rewards*/> won;
  // Raised once for each victory, when the player is back in town: the place for quest progress,
  // which opens screens. A player who quits on the result panel gets it with the next login.
  Signal<Player&, const Victory&> returned;
  // Raised once for each arena fight that its player has settled, with the battle's data.
  Signal<Player&, const Value& /*battleData*/, battle::BattleResult> arenaFought;

 private:
  // A win that a client reports from a dungeon counts only if its inputs win the battle again.
  void exitBattle(Player& player, const Id& battleId, const Value& reported,
                  const Value* inputs = nullptr);
  battle::BattleResult replayed(const Player& player, const Value& data, const Value& inputs);
  Value::List reward(Player& player, const Value& battleData);
  void welcomeBack(Player& player);

  battle::BattleDesign design_{world().host.content};
};

}  // namespace zumel::server
