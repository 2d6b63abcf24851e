// The rules of dungeons. They come in sets and unlock one after another; "b_dungeon" holds, for
// each set, the highest position that is cleared. This is a view, cheap to make.
#pragma once

#include <vector>

#include "base/Id.h"

namespace zumel {

class PlayerRecord;
class Row;
class Template;

class DungeonLogic {
 public:
  struct Entry {
    Id id;
    bool unlocked = false;
  };

  struct Drop {
    std::string script;  // Gives an item's `id` and `num`.
    double weight = 0;
  };

  DungeonLogic(const Template& templates, const PlayerRecord& player)
      : templates_(templates), player_(player) {}

  // The position in its set, from 1; 100 for a dungeon that its set does not list.
  int getIndex(const Key& dungeonId) const;
  bool isClear(const Key& dungeonId) const;
  bool checkVigor(const Key& dungeonId) const;
  // Whether the VIP level allows the quick clear of the dungeon's set.
  bool mayRaid(const Key& dungeonId) const;

  // A dungeon unlocks when the player has its level and has cleared the one before it.
  std::vector<Entry> getEntries(const Key& setId) const;
  // The entries of its row of "DropTable" that have both a script and a weight.
  std::vector<Drop> getDrops(const Row& dungeon) const;

 private:
  const Template& templates_;
  const PlayerRecord& player_;
};

}  // namespace zumel
