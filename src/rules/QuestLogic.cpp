/*
 * Answers what the player can accept, follow or hand in, by setting rows of "Quest" against the
 * record. Most checks first turn the quest id into its row, because the record is keyed by the
 * row's line. lineHeads finds where each line goes on, and the lists and the trace filter its
 * result. Conditions and rewards written as scripts are left to the script engine.
 */
#include "rules/QuestLogic.h"

#include "base/NumberText.h"
#include "data/Template.h"
#include "rules/PlayerRecord.h"

namespace zumel {

const Row* QuestLogic::find(const Key& questId) const { return templates_.get("Quest", questId); }

const Row* QuestLogic::getSetQuest(const Key& set, int index) const {
  const auto rows = templates_.getTemplateCondition("Quest", {{"set", set}, {"index", index}});
  return rows.empty() ? nullptr : rows.front();
}

const Row* QuestLogic::next(const Row& quest) const {
  return getSetQuest(quest.text("set"), quest.integer("index") + 1);
}

const Row* QuestLogic::nextInLog(const Key& set) const {
  const Value& log = player_.get("b_questLog", set);
  // The sum is made as a double, so an index at the top of the int range does not overflow in the
  // addition.
  return log.isNull() ? nullptr : getSetQuest(set, toInt(log["index"].number() + 1));
}

bool QuestLogic::traceable(const Row& quest) { return quest.text("type") != dailyType; }

const Value& QuestLogic::accepted(const Key& questId) const {
  // The function returns a reference, so an unknown quest needs a null value that outlives the
  // call.
  static const Value none;
  const Row* quest = find(questId);
  return quest ? player_.get("b_quest", quest->text("set")) : none;
}

const Value& QuestLogic::getCountTarget(const Key& questId, const Key& key) const {
  return accepted(questId)["count"][key];
}

// isAccepted alone answers for the whole line: while quest 5 is accepted, it also holds for quest
// 3 of that line. Comparing the stored id singles out quest 5.
bool QuestLogic::isRealAccepted(const Key& questId) const {
  return isAccepted(questId) && accepted(questId)["questID"].text() == questId.id();
}

bool QuestLogic::isCompleted(const Key& questId) const {
  const Row* quest = find(questId);
  if (!quest) return false;
  const Value& log = player_.get("b_questLog", quest->text("set"));
  // The log keeps only the furthest index, so an index of 4 means that quests 1 to 4 are
  // completed. The null test keeps a line never logged from reading as index 0.
  return !log.isNull() && log["index"].number() >= quest->number("index");
}

bool QuestLogic::isAcceptable(const Key& questId) const {
  const Row* quest = find(questId);
  return quest && player_.level() >= quest->number("level") &&
         (!quest->has("pre") || isCompleted(quest->text("pre"))) &&
         scripts_.allMet(*quest, "acceptReq", addRequireNum, {player_}, {quest->id()});
}

bool QuestLogic::isOnOffer(const Key& questId) const {
  return !isAccepted(questId) && !isCompleted(questId) && isAcceptable(questId);
}

bool QuestLogic::isSubmitable(const Key& questId) const {
  const Row* quest = find(questId);
  return quest && scripts_.allMet(*quest, "submitReq", submitReq, {player_, quest->id()});
}

// The two passes cannot name a line twice: the first takes lines with a log entry, the second
// those without. A finished line adds nothing. A head may already be accepted, so callers check
// that themselves.
std::vector<const Row*> QuestLogic::lineHeads() const {
  std::vector<const Row*> heads;
  for (const auto& [set, log] : player_.get("b_questLog").map()) {
    if (const Row* quest = nextInLog(set)) heads.push_back(quest);
  }
  for (const Row* quest : templates_.getTemplateCondition("Quest", {{"index", 1}})) {
    if (!player_.get("b_questLog").has(quest->text("set"))) heads.push_back(quest);
  }
  return heads;
}

const Row* QuestLogic::getNextQuest() const {
  // The main line comes before other accepted quests, and those come before quests yet to be
  // accepted.
  if (const Value& main = player_.get("b_quest", mainLine); !main.isNull()) {
    return find(main["questID"]);
  }
  for (const Id& id : getQuestsAccepted()) {
    if (const Row* quest = find(id); quest && traceable(*quest)) return quest;
  }
  for (const Row* quest : lineHeads()) {
    // Traceable accepted quests have returned above, so isAcceptable is enough here where the
    // lists need isOnOffer.
    if (traceable(*quest) && isAcceptable(quest->id())) return quest;
  }
  return nextInLog(mainLine);
}

QuestLogic::Ids QuestLogic::getQuestsAccepted() const {
  Ids ids;
  for (const auto& [set, quest] : player_.get("b_quest").map()) {
    ids.push_back(quest["questID"].text());
  }
  return ids;
}

QuestLogic::Ids QuestLogic::getQuestsAcceptable() const {
  Ids ids;
  for (const Row* quest : lineHeads()) {
    if (isOnOffer(quest->id())) ids.push_back(quest->id());
  }
  return ids;
}

QuestLogic::Ids QuestLogic::getNpcQuestsAcceptable(const Key& npcId) const {
  Ids ids;
  // This searches the table by giver instead of using lineHeads, so a later quest of a line is
  // held back only by what isOnOffer tests.
  for (const Row* quest : templates_.getTemplateCondition("Quest", {{"acceptNpc", npcId}})) {
    if (isOnOffer(quest->id())) ids.push_back(quest->id());
  }
  return ids;
}

QuestLogic::Ids QuestLogic::acceptedWith(std::string_view column, const Key& value) const {
  Ids ids = getQuestsAccepted();
  std::erase_if(ids, [&](const Id& id) {
    const Row* quest = find(id);
    // An accepted id that the table no longer knows is dropped as well.
    return !quest || quest->text(column) != value.id();
  });
  return ids;
}

QuestLogic::Ids QuestLogic::getNpcQuestsAccepted(const Key& npcId) const {
  return acceptedWith("acceptNpc", npcId);
}

QuestLogic::Ids QuestLogic::getNpcQuestsSubmitable(const Key& npcId) const {
  return acceptedWith("submitNpc", npcId);
}

std::vector<ScriptResult> QuestLogic::getScriptInfo(const Key& questId) const {
  const Row* quest = find(questId);
  if (!quest) return {};
  return scripts_.execAll(*quest, "submitDo", submitDo, {player_, quest->id()});
}

std::string QuestLogic::getSciptSubmitText(const Key& questId) const {
  const Row* quest = find(questId);
  std::string text;
  for (const char* column : {"submitPreText1", "submitText1"}) {
    if (!quest || !quest->has(column)) continue;
    const Value part = scripts_.exec(quest->text(column), {player_, quest->id()}).ret;
    // Only text and numbers are joined, so a script that returns anything else adds nothing to the
    // sentence.
    if (part.isText() || part.isNumber()) text += part.text();
  }
  return text;
}

}  // namespace zumel
