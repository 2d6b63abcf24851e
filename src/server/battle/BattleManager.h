// The battles that the server has opened, by their keys. It runs none of them: the clients do.
#pragma once

#include <optional>
#include <set>

#include "battle/BattleEmu.h"

namespace zumel::server {

class World;

struct BattleField {
  Id key;
  std::vector<Id> charList;  // The requesting player first.
  Value data;

  bool useServerCalc = false;
  std::set<Id> ready = {};
  IdMap<Value> commands = {};  // The latest of each object, by its index.
  Value log = {};              // The log tree, if a developer has uploaded one.

  // The index that the clients give to this player's character, if it is in the battle.
  std::optional<Id> getPlayer(const Id& playerId) const;
};

class BattleManager {
 public:
  explicit BattleManager(World& world) : world_(world) {}

  // Null when no battle can be built from the request. Those of its players who are not online
  // fight as `absent` gives them: an arena opponent from his stored record.
  BattleField* createBattleField(const battle::RawBattleFieldData& request,
                                 const IdMap<PlayerRecord>& absent = {});
  BattleField* getBattleField(const Key& key);
  void deleteBattleField(const Key& key) { fields_.erase(key.id()); }

  size_t totalFields() const { return fields_.size(); }

 private:
  World& world_;
  IdMap<BattleField> fields_;
  int64_t lastKey_ = 0;
};

}  // namespace zumel::server
