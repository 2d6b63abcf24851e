/*
 * Joins a dungeon's row to the row of its set, whose columns d1 to d15 give the order, and
 * compares positions there with the player's progress. Nothing is cached, so each answer follows
 * the record as it is at the call, and both references must outlive the object. Where a row is
 * missing, the checks say no and the lists come out empty.
 */
#include "rules/DungeonLogic.h"

#include "data/Template.h"
#include "rules/PlayerRecord.h"

namespace zumel {
namespace {

constexpr int setColumns = 15;
constexpr int dropColumns = 8;
// Lies beyond the 15 positions, so a recorded position within the set never makes an unlisted
// dungeon count as cleared.
constexpr int unlistedIndex = 100;

const Id& dungeonAt(const Row& set, int index) { return set.text('d' + std::to_string(index)); }

const Row* setOf(const Template& templates, const Key& dungeonId) {
  const Row* dungeon = templates.get("Dungeon", dungeonId);
  return dungeon ? templates.get("DungeonSet", dungeon->text("set")) : nullptr;
}

}  // namespace

int DungeonLogic::getIndex(const Key& dungeonId) const {
  const Row* set = setOf(templates_, dungeonId);
  for (int index = 1; set && index <= setColumns; ++index) {
    if (dungeonAt(*set, index) == dungeonId.id()) return index;
  }
  return unlistedIndex;
}

bool DungeonLogic::isClear(const Key& dungeonId) const {
  const Row* set = setOf(templates_, dungeonId);
  // One number stands for all the dungeons up to it: a recorded 4 clears positions 1 to 4.
  return set && getIndex(dungeonId) <= player_.get("b_dungeon", set->id())["index"].number();
}

bool DungeonLogic::checkVigor(const Key& dungeonId) const {
  const Row* dungeon = templates_.get("Dungeon", dungeonId);
  return dungeon && dungeon->number("vigor") <= player_.number("vigor");
}

bool DungeonLogic::mayRaid(const Key& dungeonId) const {
  const Row* set = setOf(templates_, dungeonId);
  return set && player_.number("vip") >= set->number("vip");
}

std::vector<DungeonLogic::Entry> DungeonLogic::getEntries(const Key& setId) const {
  std::vector<Entry> entries;
  const Row* set = templates_.get("DungeonSet", setId);
  for (int index = 1; set && index <= setColumns; ++index) {
    const Id& id = dungeonAt(*set, index);
    const Row* dungeon = Row::isNull(id) ? nullptr : templates_.get("Dungeon", id);
    // A gap or an unknown id is passed over, not taken as the end of the set.
    if (!dungeon) continue;
    // The one before is the last entry kept, so a gap does not break the chain. With position 2
    // recorded and no gaps, 1 to 3 are reached and 4 is not. A level too low locks just its own
    // entry, since the next one asks whether this is cleared, not whether it is unlocked.
    const bool reached = entries.empty() || isClear(entries.back().id);
    entries.push_back({id, reached && dungeon->number("level") <= player_.level()});
  }
  return entries;
}

std::vector<DungeonLogic::Drop> DungeonLogic::getDrops(const Row& dungeon) const {
  std::vector<Drop> drops;
  const Row* table = templates_.find("DropTable", dungeon.text("dropTable"));
  for (int i = 1; table && i <= dropColumns; ++i) {
    const std::string item = "item" + std::to_string(i), weight = 'w' + std::to_string(i);
    if (table->has(item) && table->has(weight)) {
      drops.push_back({table->text(item), table->number(weight)});
    }
  }
  return drops;
}

}  // namespace zumel
