#include "server/standin/WorldBossRules.h"

#include <algorithm>
#include <cmath>

#include "base/Clock.h"
#include "net/rpc/WorldBoss.h"
#include "rules/ActivityTimes.h"
#include "rules/Vocabulary.h"

namespace zumel::server {
namespace {

constexpr const char* kind = "boss";
constexpr const char* activity = "activity14";
constexpr double firstStrikeGold = 5000, killGold = 20000;
constexpr int places = 10;
constexpr int hitPointsId = 110, maxHitPointsId = 111;

}  // namespace

WorldBossRules::WorldBossRules(World& world, double hitPoints)
    : Rules(world), hitPoints_(hitPoints) {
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

void WorldBossRules::renew() {
  if (boss_.born && isSameDay(boss_.born, now())) return;
  boss_ = {.current = hitPoints_, .born = now()};
}

void WorldBossRules::attack(Player& player) {
  renew();
  const ActivityTimes times(templates(), scripts_, player.record());
  require(times.isActTime(activity, localTime(now())), "c202");
  require(!boss_.dead, "c201");
  const Row& list = required(templates().find("EnemyList", enemyList));
  const Value properties = Value::object(
      {{std::to_string(hitPointsId), boss_.current}, {std::to_string(maxHitPointsId), hitPoints_}});
  rules<BattleRules>().enterActivity(
      player, kind, enemyList,
      Value::object({{"propList", Value::object({{list.text("foe1"), properties}})},
                     {"bossBorn", static_cast<double>(boss_.born)}}));
}

void WorldBossRules::settle(Player& player, const Value& battleData,
                            const BattleRules::Fought& fought) {
  renew();
  const bool sameBoss = battleData["bossBorn"].number() == static_cast<double>(boss_.born);
  const double hit = std::min(boss_.current, -fought.damage);
  if (sameBoss && !boss_.dead && hit > 0) {
    const bool first = boss_.damage.empty();
    boss_.current -= hit;
    boss_.damage[player.id()] += hit;
    boss_.names[player.id()] = player.record().text("name");
    if (first) credit(player.id(), "first", firstStrikeGold);
    if (boss_.current <= 0) {
      boss_.dead = true;
      credit(player.id(), "kill", killGold);
      const auto all = ranking();
      for (size_t place = 0; place < all.size(); ++place) {
        const auto& [id, damage] = all[place];
        credit(id, "hurt", std::floor(damage / 100));
        if (place < places) credit(id, "rank", 2000.0 * (11 - static_cast<int>(place + 1)));
      }
    }
  }
  for (Player* each : world().players()) sendStatus(*each);
}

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
  std::vector<std::pair<Id, double>> all(boss_.damage.begin(), boss_.damage.end());
  std::ranges::stable_sort(all, std::greater<>(), &std::pair<Id, double>::second);
  return all;
}

void WorldBossRules::sendStatus(Player& player) const {
  Value::List list;
  for (const auto& [id, damage] : ranking()) {
    if (list.size() == places) break;
    list.push_back(Value::object({{"name", boss_.names.at(id)}, {"value", damage}}));
  }
  Value own = Value::object();
  if (const auto mine = boss_.damage.find(player.id()); mine != boss_.damage.end())
    own.set("value", mine->second);
  player.send(RPC::onBossRank, list, own, boss_.dead ? 1 : 0, boss_.current, hitPoints_);
}

}  // namespace zumel::server
