/*
 * Finds the player's stage by "goalLevel", lists its records with their claimed state, and leaves
 * their conditions and rewards to the script engine.
 */
#include "rules/RecordLogic.h"

#include "data/Template.h"
#include "rules/PlayerRecord.h"

namespace zumel {

const Row* RecordLogic::getStage() const {
  return templates_.find("Goal", player_.get("goalLevel"));
}

std::vector<GoalRecord> RecordLogic::getRecords() const {
  std::vector<GoalRecord> records;
  const Row* stage = getStage();
  for (int slot = 1; stage && slot <= slotsPerStage; ++slot) {
    const std::string column = "record" + std::to_string(slot);
    if (!stage->has(column)) continue;
    if (const Row* record = templates_.get("Record", stage->text(column))) {
      // The slot number is stored because gaps are skipped: a stage with only record1 and record3
      // gives two entries, whose slots are 1 and 3.
      records.push_back({slot, record, player_.get("b_goal").has(slot)});
    }
  }
  return records;
}

bool RecordLogic::isSubmitable(const Row& record) const {
  return scripts_.allMet(record, "submitReq", submitReq, {player_, record.id()});
}

std::vector<ScriptResult> RecordLogic::getScriptInfo(const Row& record) const {
  return scripts_.execAll(record, "submitDo", submitDo, {player_, record.id()});
}

}  // namespace zumel
