/*
 * Keeps a player's tutorial progress and pays out goal rewards on three requests. A record of a
 * goal is claimed once under its slot in b_goal, and the stage's own award follows when its
 * records are claimed. recordsOf builds a fresh RecordLogic for each check, so that a check goes
 * by the player's record as it stands.
 */
#include "server/standin/GuideRules.h"

#include <algorithm>

#include "net/rpc/Guide.h"
#include "server/standin/GainRules.h"
#include "server/standin/RewardRules.h"

namespace zumel::server {

GuideRules::GuideRules(World& world) : Rules(world) {
  on(RPC::guide, [this](Player& player, const Id& stepId) { guide(player, stepId); });
  on(RPC::getRecordReward, [this](Player& player, int slot) { getRecordReward(player, slot); });
  on(RPC::getGoalReward, [this](Player& player) { getGoalReward(player); });
}

// A step counts as done once its arrow has shown, and so do those before it in its line.
void GuideRules::guide(Player& player, const Id& stepId) const {
  const Row& step = required(templates().find("Guide", stepId));
  const int done = player.record().get("b_guide", step.text("type"))["index"].integer();
  // max keeps progress from falling back: with 5 stored, step 3 shown again leaves 5.
  const int index = std::max(done, step.integer("index"));
  player.set("b_guide", step.text("type"), Value::object({{"index", index}}));
}

void GuideRules::getRecordReward(Player& player, int slot) const {
  const std::vector<GoalRecord> records = recordsOf(player).getRecords();
  const auto found = std::ranges::find(records, slot, &GoalRecord::slot);
  // An unknown slot and one claimed already get the same answer.
  require(found != records.end() && !found->claimed, "603");
  require(recordsOf(player).isSubmitable(*found->record), "601");
  rules<RewardRules>().grant(player, *found->record, "submitDo", RecordLogic::submitDo);
  player.set("b_goal", slot, Value::object({{"award", 1}}));
}

// The client reads the claims when the stage changes, so they are emptied first.
void GuideRules::getGoalReward(Player& player) const {
  const Row* stage = recordsOf(player).getStage();
  require(stage && stage->has("award"), "603");
  // The stage award waits for its records: one unclaimed slot refuses with 602, so the emptying
  // below loses no reward still owed.
  require(std::ranges::all_of(recordsOf(player).getRecords(), &GoalRecord::claimed), "602");
  rules<GainRules>().give(player, {Value::object({{"id", stage->text("award")}, {"num", 1}})});
  player.set("b_goal", Value::object());
  player.add("goalLevel", 1);
}

RecordLogic GuideRules::recordsOf(const Player& player) const {
  return {templates(), rules<RewardRules>().scripts(), player.record()};
}

}  // namespace zumel::server
