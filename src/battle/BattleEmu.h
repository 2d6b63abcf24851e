// Builds battle data, the argument of "onPrepareEnterBattle", for the server and the battle bench.
// The client only ever reads it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/Value.h"

namespace zumel {
class Content;
class PlayerRecord;
class Random;
class Row;
}  // namespace zumel

namespace zumel::battle {

// A request for a battle.
struct RawBattleFieldData {
  std::vector<Id> charList;  // The requesting player first.
  bool isPVP = false;
  bool isSolo = false;
  Id enemyList = "test";  // A row of "EnemyList".
  Id dungeon = {};        // Whose story and intro open the battle, if any.
  // Set over the battle's data: the marks of the rules that opened it, or in "propList" what an
  // enemy brings into the fight besides its row, by its row's id.
  Value extra = {};
};

// The player, the members of their group, then the further players; nobody twice.
RawBattleFieldData getRawBattleFieldData(const Key& player, const std::vector<Key>& group = {},
                                         const std::vector<Key>& list = {}, bool isPVP = false);
RawBattleFieldData getRawBattleFieldData_Mobile(const Key& player);

class BattleEmu {
 public:
  // Null for a player who is not there.
  using FindPlayer = std::function<const PlayerRecord*(const Id&)>;

  struct Wave {
    Value::List enemies;
    Id bfTempID;
    Id eid;
  };

  BattleEmu(const Content& content, Random& random) : content_(content), random_(random) {}

  // Nothing when there is no wave or no battlefield. Players who are not found are left out.
  // Against other players, the first of the request stands alone.
  std::optional<Value> getBattleFieldData(const Key& key, const RawBattleFieldData& request,
                                          const FindPlayer& findPlayer);

  // A wave from one of the lists, drawn at random; on the list's own battlefield unless one is
  // given.
  std::optional<Wave> getEnemies(const std::vector<Id>& enemyLists, const Id& battlefield = {});

  // In [-width / 2, width / 2).
  double randomPos(double width);

 private:
  Value placed(const Row& field, const Id& slot, int dir);
  Value enemyRecord(const Row& field, const Id& foe, const Id& slot);
  Value characterRecord(const Row& field, const PlayerRecord& player, bool sideA);
  Value petRecord(Value place, const PlayerRecord& player, const Id& petId, int petIndex) const;
  Value skillList(const PlayerRecord& player) const;

  const Content& content_;
  Random& random_;
};

}  // namespace zumel::battle
