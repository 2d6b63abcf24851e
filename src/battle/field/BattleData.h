// The server's description of a battle, read and checked against the design data: whatever passes
// can be fought.
#pragma once

#include <optional>
#include <vector>

#include "base/Value.h"
#include "battle/BattleConfig.h"

namespace zumel {
class Row;
}

namespace zumel::battle {

class BattleDesign;

// What a battle object is made from.
struct ObjectData {
  Group group = Group::Item;
  Side team = Side::A;
  Id id = "0";  // A character's player id, or the id of a pet's or an enemy's row.
  double posx = 0, posy = 0;
  int dir = 1;
  double viewScale = 1, dataScale = 1;
  std::string resRoot;
  std::string act = "stand";

  // In "BattleClass", "Pet" or "Enemy". A projectile has none.
  const Row* row = nullptr;
  std::vector<Id> skillList;
  // All of a character's or a pet's; for an enemy, those that overrule its creature's.
  std::map<int, double> property;
  std::optional<std::string> ai;  // The name of its behaviour tree.
  std::optional<int> aiTime;      // Frames between two of its decisions.

  // Of a character.
  std::string name, weaponRoot;
  bool isOwn = false;
  double jumpCost = 0, defCost = 0;  // In energy.
  Id itemUse;                        // The skill with which it uses an item.
  // Of a pet.
  Id masterID;
  // Of an enemy.
  const Row* creature = nullptr;
  double level = 0;
  bool isBoss = false;
};

struct BattleData {
  Value bfInstID, bfTempID;  // As they came, since they are sent back.
  const Row* field = nullptr;
  int seed = 1;
  Id dungeon;                       // "" for none.
  std::vector<ObjectData> objects;  // In the order in which they enter.

  // Nothing, and a line in the log, when a side has nobody, when the own character or a row is
  // lacking, or when it is beyond any sensible size.
  static std::optional<BattleData> read(const Value& message, const Key& ownId,
                                        const BattleDesign& design);
};

}  // namespace zumel::battle
