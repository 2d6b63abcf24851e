/*
 * Decides who may enter or raid a dungeon, charges vigour for it and pays gold, experience and
 * loot. An entry goes through admit to BattleRules, whose victory signal comes back to markClear
 * and pay. A raid goes through admit and is paid at once, without a battle. Vigour returns with
 * time through regainVigor, which runs at login, every few seconds and right after a charge.
 */
#include "server/standin/DungeonRules.h"

#include <algorithm>

#include "base/MathUtil.h"
#include "base/NumberText.h"
#include "net/rpc/Dungeon.h"
#include "rules/Bags.h"
#include "rules/DungeonLogic.h"
#include "rules/VipLogic.h"
#include "server/standin/GainRules.h"
#include "server/standin/QuestRules.h"
#include "server/standin/RewardRules.h"

namespace zumel::server {
namespace {

constexpr int secondsPerVigor = 60;
constexpr int vigorCheckSeconds = 5;

}  // namespace

DungeonRules::DungeonRules(World& world) : Rules(world) {
  on(RPC::dungeonEnter, [this](Player& player, const Id& id) {
    rules<BattleRules>().enterDungeon(player, id, admit(player, id).text("enemyList"));
  });
  on(RPC::dungeonRaid, [this](Player& player, const Id& id) { raid(player, id); });
  when(rules<BattleRules>().won,
       [this](Player& player, const BattleRules::Victory& victory, Value::List& rewards) {
         const Row& dungeon = required(templates().get("Dungeon", victory.dungeonId));
         markClear(player, dungeon);
         // What was really given is added to the victory's own list of rewards.
         std::ranges::move(pay(player, dungeon), std::back_inserter(rewards));
       });

  when(world.entering, [this](Player& player) { regainVigor(player); });
  every(vigorCheckSeconds, [this](Player& player) { regainVigor(player); });
}

// Every check here stands before the charge, so a refusal by admit takes no vigour. The row goes
// back to the caller, which needs it for the enemies or the pay.
const Row& DungeonRules::admit(Player& player, const Id& dungeonId) const {
  // The entry panel stays up until the battle is announced, so a hasty player may well ask twice.
  require(player.record().get("bfID").isNull());
  const Row& dungeon = required(templates().find("Dungeon", dungeonId));
  const DungeonLogic dungeons(templates(), player.record());
  require(player.record().level() >= dungeon.integer("level"), "10");
  require(std::ranges::any_of(dungeons.getEntries(dungeon.text("set")), [&](const auto& entry) {
    return entry.id == dungeonId && entry.unlocked;
  }));
  require(dungeons.checkVigor(dungeonId), "99");
  // One free slot is enough to ask for, because pay hands out one drop at most.
  require(bags::firstFreeSlot(player.record(), bags::bag).has_value(), "50");

  player.add("vigor", -dungeon.number("vigor"));
  // If the bar was full, this starts the clock at the moment of the charge and not at the next
  // periodic check, up to 5 seconds later.
  regainVigor(player);
  return dungeon;
}

void DungeonRules::raid(Player& player, const Id& dungeonId) const {
  const Row& dungeon = admit(player, dungeonId);
  const DungeonLogic dungeons(templates(), player.record());
  require(dungeons.isClear(dungeonId), "100");
  require(dungeons.mayRaid(dungeonId), "301");
  player.send(RPC::onDungeonRaid, pay(player, dungeon));
  // A raid raises no victory signal from here, so the pay and the quest count are both called
  // directly.
  rules<QuestRules>().count(player, {dungeonId, {}});
}

void DungeonRules::markClear(Player& player, const Row& dungeon) const {
  const DungeonLogic dungeons(templates(), player.record());
  // The record keeps one index for each set, so a dungeon that is already clear is left alone.
  // Writing its index again could set the progress back.
  if (dungeons.isClear(dungeon.id())) return;
  player.set("b_dungeon", dungeon.text("set"),
             Value::object({{"index", dungeons.getIndex(dungeon.id())}}));
}

// Gold, experience, and one drop picked by weight.
Value::List DungeonRules::pay(Player& player, const Row& dungeon) const {
  Value::List gains;
  for (const char* field : {"gold", "exp"}) {
    gains.push_back(Value::object({{"type", field}, {"value", dungeon.number(field)}}));
  }
  IdMap<double> weights;
  for (const auto& drop : DungeonLogic(templates(), player.record()).getDrops(dungeon)) {
    // Drops that share a script are pooled: weights of 10 and 20 make one entry of 30.
    weights[drop.script] += drop.weight;
  }
  // Without a pick, or with a result that has no id, the player gets gold and experience alone.
  if (const auto script = MathUtil::randomIndex(world().random, weights)) {
    Value drop = rules<RewardRules>().scripts().exec(*script, {player.record()}).ret;
    if (drop.has("id")) gains.push_back(drop.set("type", "item"));
  }
  return rules<GainRules>().giveWhatFits(player, gains);
}

// The note is the time up to which vigour has been given. It lapses while the bar is full.
void DungeonRules::regainVigor(Player& player) const {
  const double maximum = VipLogic::getLevelValue(templates(), player.record(), "vigorMax");
  const int lacking = toInt(maximum - player.record().number("vigor"));
  const Value since = player.note("vigorTime");
  if (lacking <= 0) {
    if (!since.isNull()) player.setNote("vigorTime", {});
  } else if (since.isNull()) {
    player.setNote("vigorTime", now());
  } else if (const int due = toInt((now() - since.number()) / secondsPerVigor); due > 0) {
    player.add("vigor", std::min(due, lacking));
    player.setNote("vigorTime", due < lacking ? since.number() + due * secondsPerVigor : Value());
  }
}

}  // namespace zumel::server
