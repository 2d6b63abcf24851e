/*
 * Gives each player a daily allowance of quests, keeps the daily quest lines filled and pays for
 * what is finished. Login and a check once a minute lead to renew, which resets the day's counters
 * and deals quests. Completing one, by its goals or for diamonds, goes through held and complete,
 * which deals again, as does an advance announced by QuestRules. The count, score, opened boxes
 * and quest lines live in the player's record, while the day last renewed is kept as a note.
 */
#include "server/standin/DailyQuestRules.h"

#include "base/Clock.h"
#include "base/MathUtil.h"
#include "base/TimeUtil.h"
#include "net/rpc/Quest.h"
#include "rules/DailyQuestLogic.h"
#include "server/standin/LevelRules.h"
#include "server/standin/QuestRules.h"
#include "server/standin/RewardRules.h"

namespace zumel::server {
namespace {

constexpr int diamondPrice = 10;
constexpr int renewalCheckSeconds = 60;
// The weights add up to 100, so a dealt quest has grade "6" in 30 cases out of 100 and grade "2"
// in 10.
const IdMap<double> gradeWeights = {{"2", 10}, {"3", 15}, {"4", 20}, {"5", 25}, {"6", 30}};

}  // namespace

DailyQuestRules::DailyQuestRules(World& world) : Rules(world) {
  when(world.entering, [this](Player& player) { renew(player); });
  every(renewalCheckSeconds, [this](Player& player) { renew(player); });
  when(rules<QuestRules>().advanced, [this](Player& player) { deal(player); });

  on(RPC::completeDailyQuest, [this](Player& player, const Id& id) {
    const Row& quest = held(player, id);
    require(rules<QuestRules>().questsOf(player).isSubmitable(id), "16");
    complete(player, quest);
  });
  on(RPC::completeDailyQuestM, [this](Player& player, const Id& id) {
    // held runs before the charge, so a quest that may not be completed costs no diamonds.
    const Row& quest = held(player, id);
    require(player.hasEnoughProp(diamondPrice, "money"), "7");
    player.add("money", -diamondPrice);
    complete(player, quest);
  });
  on(RPC::questBox, [this](Player& player, int box) { openBox(player, box); });
}

void DailyQuestRules::renew(Player& player) const {
  if (isSameDay(static_cast<std::time_t>(player.note("dailyQuestDay").number()), now())) return;
  player.setNote("dailyQuestDay", now());
  player.set("dailyQuestNum", DailyQuestLogic::maxQuests);
  player.set("questScore", 0);
  player.set("questOpen", 0);
  // deal reads dailyQuestNum, so the reset has to come first. With yesterday's count still at 0 it
  // would fill no line.
  deal(player);
}

// Never more are held than may still be done today. They go out with the container as a whole: the
// client would announce each single line as accepted, on top of its word on the quest just done.
void DailyQuestRules::deal(Player& player) const {
  const QuestLogic quests = rules<QuestRules>().questsOf(player);
  // Quests already held use up part of the count. With 5 left for today and 3 held, spare falls to
  // 2 and at most two more lines are filled.
  int spare = player.record().integer("dailyQuestNum");
  IdMap<IdMap<double>> choicesByLine;
  for (const Row* quest :
       templates().getTemplateCondition("Quest", {{"type", QuestLogic::dailyType}})) {
    if (quests.isRealAccepted(quest->id())) --spare;
    // Each quest on offer gets the same weight, so a line picks evenly among its own.
    if (quests.isOnOffer(quest->id())) choicesByLine[quest->text("set")][quest->id()] = 1;
  }
  Value lines = player.record().get("b_quest");
  for (const auto& [line, choices] : choicesByLine) {
    if (spare-- <= 0) break;
    const Row& quest =
        required(templates().get("Quest", *MathUtil::randomIndex(world().random, choices)));
    const Id grade = *MathUtil::randomIndex(world().random, gradeWeights);
    lines.set(line, QuestRules::freshRecord(quest).set("color", grade));
  }
  player.set("b_quest", lines);
}

// Both ways of completing a quest start here. It refuses an id that is not in the table, a used-up
// count, and a quest that is traceable or not accepted.
const Row& DailyQuestRules::held(const Player& player, const Id& questId) const {
  const Row& quest = required(templates().find("Quest", questId));
  require(player.record().number("dailyQuestNum") > 0, "17");
  require(!QuestLogic::traceable(quest) &&
          rules<QuestRules>().questsOf(player).isRealAccepted(questId));
  return quest;
}

void DailyQuestRules::complete(Player& player, const Row& quest) const {
  const Id& line = quest.text("set");
  // The grade lies in the quest's line, so the reward is worked out before the line is cleared,
  // and with the level held before the new experience. Count and line are both updated before
  // deal, which reads them.
  const auto reward = DailyQuestLogic::getReward(templates(), player.record().level(),
                                                 player.record().get("b_quest", line)["color"]);
  player.add("dailyQuestNum", -1);
  player.add("questScore", reward.score);
  player.add("gold", reward.gold);
  rules<LevelRules>().gainExp(player, reward.exp);
  player.set("b_quest", line, {});
  deal(player);
}

void DailyQuestRules::openBox(Player& player, int box) const {
  const Row& boxes = required(templates().get("DailyScore", "drop"));
  const std::string number = std::to_string(box);
  // Boxes open strictly in order and once a day: with questOpen at 2, box 3 alone is accepted. The
  // score is compared, not spent.
  require(box == player.record().integer("questOpen") + 1 && box <= boxes.integer("num"), "603");
  require(player.record().number("questScore") >= boxes.number("score" + number), "408");
  rules<RewardRules>().grant(player, boxes, "reward" + number + '_', 2);
  player.set("questOpen", box);
}

}  // namespace zumel::server
