// Opening and settling battles of dungeons, of the arena and of activities. The client runs the
// fight and reports how it went, with its inputs; the server believes that only of the battle that
// it has opened for that player, only once, and only when the inputs give the same result on the
// server's own copy of the fight.
#pragma once

#include "battle/BattleConfig.h"
#include "battle/design/BattleDesign.h"
#include "battle/field/BattleListener.h"
#include "server/world/Rules.h"

namespace zumel::server {

class BattleRules : public Rules {
 public:
  struct Victory {
    Id dungeonId;
    std::vector<Id> enemyIds;  // Rows of "Enemy", once for each that fell.
  };

  // What the server's own replay of an activity's fight came to: the result, and what side A did
  // to hit points, negative as the client reports it. A report that the replay does not bear out
  // is a draw that did nothing.
  struct Fought {
    battle::BattleResult result = battle::BattleResult::Draw;
    double damage = 0;
  };

  explicit BattleRules(World& world);

  // Sends the player into a fight against a row of "EnemyList", giving up any battle that was still
  // open. Whether the player may enter, and at what cost, is for the caller to check.
  void enterDungeon(Player& player, const Id& dungeonId, const Id& enemyListId);

  // Sends the player into a fight of an activity, which `kind` names as "activity" in the battle's
  // data; `extra` is set over the data as well. Like enterDungeon(), it checks nothing.
  void enterActivity(Player& player, const Id& kind, const Id& enemyListId,
                     Value extra = Value::object());

  // Raised once for a battle that is won. Listeners give its rewards and list them for the result
  // panel: {type: "gold" or "exp", value} and {type: "item", id, num}.
  Signal<Player&, const Victory&, Value::List& /*rewards*/> won;
  // Raised once for each victory, when the player is back in town: the place for quest progress,
  // which opens screens. A player who quits on the result panel gets it with the next login.
  Signal<Player&, const Victory&> returned;
  // Raised once for each arena fight that its player has settled, with the battle's data.
  Signal<Player&, const Value& /*battleData*/, battle::BattleResult> arenaFought;
  // Raised once for each fight of an activity that its player has reported, won or lost. Listeners
  // settle it; they may add to the exit's info, and list rewards for the result panel.
  Signal<Player&, const Value& /*battleData*/, const Fought&, Value& /*exitInfo*/,
         Value::List& /*rewards*/>
      activityFought;

 private:
  // A win that a client reports from a dungeon counts only if its inputs win the battle again.
  void exitBattle(Player& player, const Id& battleId, const Value& reported,
                  const Value* inputs = nullptr, const Value& damage = {});
  battle::BattleResult replayed(const Player& player, const Value& data, const Value& inputs);
  Fought foughtAgain(const Player& player, const Value& data, const Value& inputs,
                     battle::BattleResult reported, const Value& damage);
  struct Replayed {
    bool read = false;                         // The inputs were such as a client sends.
    std::optional<battle::ExitRecord> judged;  // By their last frame.
  };
  Replayed replay(const Player& player, const Value& data, const Value& inputs);
  Value::List reward(Player& player, const Value& battleData);
  void welcomeBack(Player& player);

  battle::BattleDesign design_{world().host.content};
};

}  // namespace zumel::server
