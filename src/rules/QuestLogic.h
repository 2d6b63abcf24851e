// The rule book of quests. They come in lines (the column `set`), taken one after another:
// "b_quest" holds each line's accepted quest, and "b_questLog" how far each line is completed.
// This is a view, cheap to make, that reads the record anew on every call.
#pragma once

#include "rules/script/ScriptEngine.h"

namespace zumel {

class Template;

class QuestLogic {
 public:
  using Ids = std::vector<Id>;

  static constexpr std::string_view mainLine = "main";
  static constexpr std::string_view dailyType = "4";
  static constexpr int addRequireNum = 3;
  static constexpr int submitReq = 3;
  static constexpr int submitDo = 5;

  QuestLogic(const Template& templates, const ScriptEngine& scripts, const PlayerRecord& player)
      : templates_(templates), scripts_(scripts), player_(player) {}

  // The quest at a place in a line, and the one after a quest. Null past the line's end.
  const Row* getSetQuest(const Key& set, int index) const;
  const Row* next(const Row& quest) const;
  // The one after the last that the player has completed in a line. Null before the first, too.
  const Row* nextInLog(const Key& set) const;

  // Daily quests have a screen of their own: neither the trace nor the log knows them.
  static bool traceable(const Row& quest);

  // The record of whichever quest of this quest's line is accepted.
  const Value& accepted(const Key& questId) const;
  bool isAccepted(const Key& questId) const { return !accepted(questId).isNull(); }
  bool isRealAccepted(const Key& questId) const;
  bool isCompleted(const Key& questId) const;
  // Level and conditions alone: it may be accepted or completed already.
  bool isAcceptable(const Key& questId) const;
  // Acceptable, not completed, and its line is free.
  bool isOnOffer(const Key& questId) const;
  bool isSubmitable(const Key& questId) const;
  // The counters of one key, such as "kill", of the accepted quest of the quest's line.
  const Value& getCountTarget(const Key& questId, const Key& key) const;

  // What the trace follows. As a last resort, a main quest that cannot be accepted yet.
  const Row* getNextQuest() const;

  Ids getQuestsAccepted() const;
  // The next quests of the lines that are begun, then the first quests of new ones.
  Ids getQuestsAcceptable() const;

  Ids getNpcQuestsAcceptable(const Key& npcId) const;
  // The accepted quests that the character gave, and those that it takes back, ready or not.
  Ids getNpcQuestsAccepted(const Key& npcId) const;
  Ids getNpcQuestsSubmitable(const Key& npcId) const;

  // The results of the reward columns: see ScriptFormatter.
  std::vector<ScriptResult> getScriptInfo(const Key& questId) const;
  std::string getSciptSubmitText(const Key& questId) const;

 private:
  const Row* find(const Key& questId) const;
  // Where each line goes on.
  std::vector<const Row*> lineHeads() const;
  Ids acceptedWith(std::string_view column, const Key& value) const;

  const Template& templates_;
  const ScriptEngine& scripts_;
  const PlayerRecord& player_;
};

}  // namespace zumel
