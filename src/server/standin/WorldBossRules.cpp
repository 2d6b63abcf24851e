/*
 * Runs one boss shared by all players, held as a single record. Attack, settle and the status
 * request call renew first, so that they work on today's boss. An attack opens a fight that
 * carries the boss's born time; the battle rules report it back through activityFought, where
 * settle takes off the damage, credits gold and sends the status round. The gold waits in each
 * player's b_boss until a reward request pays it out.
 */
#include "server/standin/WorldBossRules.h"

#include <algorithm>
#include <cmath>

#include "base/Clock.h"
#include "base/TimeUtil.h"
#include "net/rpc/WorldBoss.h"
#include "rules/ActivityTimes.h"
#include "rules/Vocabulary.h"

namespace zumel::server {
namespace {

// Passed to the battle rules by attack; the activityFought handler picks out its own fights by it.
constexpr const char* kind = "boss";
constexpr const char* activity = "activity14";
constexpr double firstStrikeGold = 5000, killGold = 20000;
constexpr int places = 10;
constexpr int hitPointsId = 110, maxHitPointsId = 111;
// The one record of the boss's table.
const Id bossId = "1";

}  // namespace

WorldBossRules::WorldBossRules(World& world, double hitPoints)
    : Rules(world), hitPoints_(hitPoints) {
  // ActivityTimes is given this engine in attack, so its vocabulary has to be defined before any
  // request comes.
  defineVocabulary(scripts_, templates());
  on(RPC::bossStatus, [this](Player& player) {
    renew();
    sendStatus(player);
  });
  on(RPC::bossAttack, [this](Player& player) { attack(player); });
  on(RPC::bossReward, [this](Player& player) { reward(player); });
  when(rules<BattleRules>().activityFought,
       [this](Player& player, const Value& data, const BattleRules::Fought& fought, Value& info,
              Value::List&) {
         if (data["activity"] != kind) return;
         info.set("boss", true);
         settle(player, data, fought);
       });
}

const Value& WorldBossRules::boss() const {
  static const Value none;
  const Value* found = table_.find(bossId);
  return found ? *found : none;
}

const Value& WorldBossRules::renew() {
  const Value& today = boss();
  // Without a record, born reads as 0, which is not taken for a day, and a boss is made.
  const auto born = static_cast<std::time_t>(today["born"].number());
  if (born && isSameDay(born, now())) return today;
  return table_.change(bossId) = Value::object({{"name", kind},
                                                {"current", hitPoints_},
                                                {"max", hitPoints_},
                                                {"born", static_cast<double>(now())},
                                                {"dead", false},
                                                {"damage", Value::object()},
                                                {"names", Value::object()}});
}

void WorldBossRules::attack(Player& player) {
  const Value& today = renew();
  const ActivityTimes times(templates(), scripts_, player.record());
  require(times.isActTime(activity, localTime(now())), "c202");
  require(!today["dead"].truthy(), "c201");
  const Row& list = required(templates().find("EnemyList", enemyList));
  // The pool as it stands when the fight opens. Other fights may lower it before this one is
  // reported, so settle caps the hit against the pool of that moment.
  const Value properties = Value::object({{std::to_string(hitPointsId), today["current"]},
                                          {std::to_string(maxHitPointsId), today["max"]}});
  rules<BattleRules>().enterActivity(
      player, kind, enemyList,
      Value::object({{"propList", Value::object({{list.text("foe1"), properties}})},
                     {"bossBorn", today["born"]}}));
}

void WorldBossRules::settle(Player& player, const Value& battleData,
                            const BattleRules::Fought& fought) {
  const Value& today = renew();
  // The born time tells one boss from the next: a fight opened before midnight and reported after
  // it still carries the old one.
  const bool sameBoss = battleData["bossBorn"] == today["born"];
  // With 300 left, a reported -500 counts as 300 and -200 as 200. A report of 0 or more gives no
  // positive hit and takes nothing off.
  const double hit = std::min(today["current"].number(), -fought.damage);
  if (sameBoss && !today["dead"].truthy() && hit > 0) {
    // Has to be read before this hit enters the damage map, or nobody would be first.
    const bool first = today["damage"].map().empty();
    Value& boss = table_.change(bossId);
    const double current = boss["current"].number() - hit;
    boss.set("current", current);
    // A player's fights add up: 200 and then 300 make 500.
    boss.set("damage",
             Value(boss["damage"]).set(player.id(), boss["damage"][player.id()].number() + hit));
    // Kept with the boss so that the ranking can name players who are offline.
    boss.set("names", Value(boss["names"]).set(player.id(), player.record().text("name")));
    if (first) credit(player.id(), "first", firstStrikeGold);
    if (current <= 0) {
      boss.set("dead", true);
      credit(player.id(), "kill", killGold);
      // The killing hit is already in the table here, so it counts towards the places.
      const auto all = ranking();
      for (size_t place = 0; place < all.size(); ++place) {
        const auto& [id, damage] = all[place];
        credit(id, "hurt", std::floor(damage / 100));
        // The index starts at 0: index 0 earns 2000 × 10 = 20 000, index 9 earns 2 000, and index
        // 10 nothing.
        if (place < places) credit(id, "rank", 2000.0 * (11 - static_cast<int>(place + 1)));
      }
    }
  }
  for (Player* each : world().players()) sendStatus(*each);
}

// Adds to what is still unclaimed under the same kind: 5 000 left from one boss and 5 000 from the
// next wait as 10 000. A player whom the world does not find is passed over, and nothing is kept
// for them.
void WorldBossRules::credit(const Id& playerId, const char* kind, double gold) const {
  Player* player = world().getPlayerById(playerId);
  if (!player) return;
  const double waiting = player->record().get("b_boss")[kind]["value"].number();
  player->set("b_boss", kind, Value::object({{"value", waiting + gold}}));
}

// Paid once: the rewards go as they are paid.
void WorldBossRules::reward(Player& player) const {
  const Value waiting = player.record().get("b_boss");
  require(!waiting.map().empty(), "c203");
  double sum = 0;
  for (const auto& [kind, entry] : waiting.map()) sum += entry["value"].number();
  player.add("gold", sum);
  player.set("b_boss", Value::object());
}

std::vector<std::pair<Id, double>> WorldBossRules::ranking() const {
  std::vector<std::pair<Id, double>> all;
  for (const auto& [id, damage] : boss()["damage"].map()) all.emplace_back(id, damage.number());
  // Equal totals keep the order of the damage map, so the places do not change from one call to
  // the next.
  std::ranges::stable_sort(all, std::greater<>(), &std::pair<Id, double>::second);
  return all;
}

// Reads the boss without renewing it, so the callers do that first.
void WorldBossRules::sendStatus(Player& player) const {
  const Value& today = boss();
  Value::List list;
  for (const auto& [id, damage] : ranking()) {
    if (list.size() == places) break;
    list.push_back(Value::object({{"name", today["names"][id]}, {"value", damage}}));
  }
  // Stays an empty object for a player who has not hurt this boss.
  Value own = Value::object();
  if (const Value& mine = today["damage"][player.id()]; !mine.isNull()) own.set("value", mine);
  player.send(RPC::onBossRank, list, own, today["dead"].truthy() ? 1 : 0, today["current"],
              today["max"]);
}

}  // namespace zumel::server
