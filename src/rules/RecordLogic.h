// Goals are a ladder of stages, each of up to four records: small achievements with a reward of
// their own. This is a view, cheap to make, that reads the player record anew on every call.
#pragma once

#include "rules/script/ScriptEngine.h"

namespace zumel {

class Template;

struct GoalRecord {
  int slot = 0;  // From 1.
  const Row* record = nullptr;
  bool claimed = false;
};

class RecordLogic {
 public:
  static constexpr int slotsPerStage = 4;
  static constexpr int submitReq = 3;
  static constexpr int submitDo = 3;

  RecordLogic(const Template& templates, const ScriptEngine& scripts, const PlayerRecord& player)
      : templates_(templates), scripts_(scripts), player_(player) {}

  // The player's row of "Goal". Null past the last stage.
  const Row* getStage() const;
  // The slots of that stage that hold a record.
  std::vector<GoalRecord> getRecords() const;

  bool isSubmitable(const Row& record) const;
  // The results of the reward columns: see ScriptFormatter.
  std::vector<ScriptResult> getScriptInfo(const Row& record) const;

 private:
  const Template& templates_;
  const ScriptEngine& scripts_;
  const PlayerRecord& player_;
};

}  // namespace zumel
