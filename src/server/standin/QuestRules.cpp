/*
 * Moves a quest through its line: takeQuest puts a fresh record into b_quest under the line's
 * name, count() raises its counters after a victory, and completeQuest pays it, notes its index in
 * b_questLog and clears the line's entry. counted() finds the counters that a quest needs by
 * reading the Quest:getCount calls in its submitReq conditions, so a new condition of that form
 * needs no code here.
 */
#include "server/standin/QuestRules.h"

#include <algorithm>
#include <optional>

#include "net/rpc/Quest.h"
#include "rules/QuestCount.h"
#include "rules/script/Script.h"
#include "server/standin/RewardRules.h"

namespace zumel::server {

QuestRules::QuestRules(World& world) : Rules(world) {
  on(RPC::takeQuest, [this](Player& player, const Id& id) { takeQuest(player, lineQuest(id)); });
  on(RPC::completeQuest,
     [this](Player& player, const Id& id) { completeQuest(player, lineQuest(id)); });
  when(rules<BattleRules>().returned,
       [this](Player& player, const BattleRules::Victory& victory) { count(player, victory); });
}

QuestLogic QuestRules::questsOf(const Player& player) const {
  return {templates(), rules<RewardRules>().scripts(), player.record()};
}

Value QuestRules::freshRecord(const Row& quest) {
  return Value::object(
      {{"questID", quest.id()}, {"index", quest.integer("index")}, {"count", Value::object()}});
}

// Daily quests are dealt and paid by rules of their own.
const Row& QuestRules::lineQuest(const Id& questId) const {
  const Row& quest = required(templates().find("Quest", questId));
  require(QuestLogic::traceable(quest));
  return quest;
}

void QuestRules::takeQuest(Player& player, const Row& quest) const {
  const Id& line = quest.text("set");
  // A line is taken in order: with index 3 in the log, only the quest with index 4 passes.
  require(quest.integer("index") == player.record().get("b_questLog", line)["index"].integer() + 1);
  require(player.record().level() >= quest.integer("level"), "10");
  require(questsOf(player).isOnOffer(quest.id()));
  player.set("b_quest", line, freshRecord(quest));
}

// The client's listeners read the log when the quest goes, so the log comes first.
void QuestRules::completeQuest(Player& player, const Row& quest) const {
  require(questsOf(player).isRealAccepted(quest.id()));
  require(questsOf(player).isSubmitable(quest.id()), "16");
  rules<RewardRules>().grant(player, quest, "submitDo", QuestLogic::submitDo);
  // Only the latest index is kept, which is all that takeQuest compares the next quest with.
  player.set("b_questLog", quest.text("set"), Value::object({{"index", quest.integer("index")}}));
  player.set("b_quest", quest.text("set"), {});
  advanced(player);
}

void QuestRules::count(Player& player, const BattleRules::Victory& victory) const {
  Value kills;
  // Two fallen enemies with the id 101 make one entry with the value 2.
  for (const Id& enemy : victory.enemyIds) kills.set(enemy, kills[enemy].number() + 1);
  const Value deeds = Value().set("kill", kills).set("dungeon", Value().set(victory.dungeonId, 1));

  for (const Id& id : questsOf(player).getQuestsAccepted()) {
    if (const Row* quest = templates().get("Quest", id)) {
      player.set("b_quest", quest->text("set"), counted(player, *quest, deeds));
    }
  }
  advanced(player);
}

namespace {

// The target of a count that a condition such as "Common:compare(Quest:getCount(kill,101),>=,5)"
// asks for; none when it asks for no plain number of it.
std::optional<double> targetOf(const Script& condition, const Expression& count) {
  // For the call Quest:getCount(kill,101) the example above gives 5. The caller has checked that
  // the count has two arguments. A comparison by ">", or with something other than a number on the
  // right, is passed over.
  for (const Expression* call : condition.calls()) {
    if (call->text != "Common:compare" || call->arguments.size() < 3) continue;
    const Expression& counted = call->arguments[0];
    const std::string& op = call->arguments[1].text;
    if (counted.kind != Expression::Kind::Call || counted.text != count.text ||
        counted.arguments.size() < 2 || counted.arguments[0].text != count.arguments[0].text ||
        counted.arguments[1].text != count.arguments[1].text || (op != ">=" && op != "==")) {
      continue;
    }
    if (const auto target = Value(call->arguments[2].text).toNumber()) return target;
  }
  return std::nullopt;
}

}  // namespace

// Every change of a quest's record sets the client walking, so a met condition counts no further.
// Nor does a count go past its target within one fight, since quest texts show it as "6/5".
Value QuestRules::counted(const Player& player, const Row& quest, const Value& deeds) const {
  const QuestLogic quests = questsOf(player);
  Value record = quests.accepted(quest.id());
  for (int column = 1; column <= QuestLogic::submitReq; ++column) {
    const std::string& condition = quest.text("submitReq" + std::to_string(column));
    if (rules<RewardRules>()
            .scripts()
            .exec(condition, {player.record(), quest.id()})
            .ret.truthy()) {
      continue;
    }
    const Script script(condition);
    for (const Expression* call : script.calls()) {
      if (call->text != "Quest:getCount" || call->arguments.size() < 2) continue;
      const Id &key = call->arguments[0].text, &subKey = call->arguments[1].text;
      // A counter that this fight did not touch stays as it is.
      if (!deeds[key].has(subKey)) continue;
      // getCount goes by the player's record, which does not change until count() stores the
      // result. Two conditions on the same counter therefore do not add the deeds twice: 2 stored
      // and 1 new kill make 3 both times.
      double value =
          QuestCount::getCount(quests, quest.id(), key, subKey) + deeds[key][subKey].number();
      // With 4 stored, 3 new kills and a target of 5, the sum of 7 is cut to 5.
      if (const auto target = targetOf(script, *call)) value = std::min(value, *target);
      // Building on the existing map keeps its other counters, so a kill of 101 does not wipe the
      // count for 102.
      const Value counter = Value(record["count"][key]).set(subKey, Value().set("value", value));
      record.set("count", Value(record["count"]).set(key, counter));
    }
  }
  return record;
}

}  // namespace zumel::server
