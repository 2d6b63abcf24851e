/*
 * Turns over the player's day, counts deeds towards the activeness tasks and pays out activeness
 * boxes and login gifts. Deeds arrive by two signals, a request served and a battle won, and both
 * end in count, which raises the score that aliveBox checks. dailyRefresh resets tasks, score and
 * boxes, and moves the login counters by which getLoginReward and getSevenReward decide what may
 * be claimed. All of this state lies in the player's record.
 */
#include "server/standin/DailyRules.h"

#include "base/Clock.h"
#include "base/TimeUtil.h"
#include "net/rpc/Activeness.h"
#include "net/rpc/Daily.h"
#include "net/rpc/Diamond.h"
#include "net/rpc/Dungeon.h"
#include "net/rpc/Ladder.h"
#include "net/rpc/Quest.h"
#include "net/rpc/Reward.h"
#include "net/rpc/Shop.h"
#include "server/standin/BattleRules.h"
#include "server/standin/RewardRules.h"

namespace zumel::server {
namespace {

constexpr int itemTableColumns = 8;
constexpr int rewardsPerBox = 2;
constexpr const char* wonTask = "1";

// The requests that count, once each time that they are served.
const std::map<std::string_view, const char*> countedRequests{
    {RPC::completeDailyQuest.name, "2"}, {RPC::completeDailyQuestM.name, "2"},
    {RPC::dungeonRaid.name, "3"},        {RPC::exchange.name, "4"},
    {RPC::exchangeMystery.name, "4"},    {RPC::getDiamond.name, "5"},
    {RPC::ladderChallenge.name, "6"},
};

}  // namespace

DailyRules::DailyRules(World& world) : Rules(world) {
  when(world.entering, [this](Player& player) { dailyRefresh(player); });
  when(world.served, [this](Player& player, std::string_view request) {
    // A request that is not in the table counts for no task and passes without effect.
    if (const auto task = countedRequests.find(request); task != countedRequests.end())
      count(player, task->second);
  });
  when(rules<BattleRules>().won, [this](Player& player, const BattleRules::Victory&, Value::List&) {
    count(player, wonTask);
  });

  on(RPC::dailyRefresh, [this](Player& player) { dailyRefresh(player); });
  on(RPC::aliveBox, [this](Player& player, int box) { aliveBox(player, box); });
  on(RPC::getLoginReward, [this](Player& player, int day) { getLoginReward(player, day); });
  on(RPC::getSevenReward, [this](Player& player, int day) { getSevenReward(player, day); });
}

void DailyRules::dailyRefresh(Player& player) const {
  const PlayerRecord& record = player.record();
  // Kept as a number because dailyTime is overwritten just below, while the test for a first day
  // further down still needs the old value.
  const double last = record.number("dailyTime");
  if (last > 0 && isSameDay(static_cast<std::time_t>(last), now())) return;
  player.set("dailyTime", static_cast<double>(now()));

  // Entry by entry, since the client keeps the rows that it saw first.
  for (const Row* task : templates().getTemplate("Alive")) {
    player.set("b_alive", task->id(), Value::object({{"value", 0}, {"max", task->number("num")}}));
  }
  player.set("alive", 0);
  player.set("aliveOpen", 0);

  if (last > 0) {
    // The count wraps after the fifth day: 4 becomes 5, and 5 % 5 + 1 is 1 again.
    player.set("loginCount", record.integer("loginCount") % loginDays + 1);
    const int seven = record.integer("sevenCount");
    // A count of 7 still moves to 8, and 8 stays where it is, so 8 stands for a finished week.
    if (seven <= sevenDays) player.set("sevenCount", seven + 1);
  }
  player.set("loginReward", 0);
  // This reads the count after it was raised. At 7 the gift is open for claiming, and at 8 it is
  // marked as claimed from the start.
  player.set("sevenReward", record.integer("sevenCount") > sevenDays ? 1 : 0);
}

// The score is added once, by the deed that reaches the maximum. With a maximum of 3, the third
// deed sets the value to 3 and adds the row's score, and a fourth returns at the first check.
void DailyRules::count(Player& player, const Id& task) const {
  const Row* row = templates().find("Alive", task);
  Value entry = player.record().get("b_alive", task);
  // An unknown task or a missing entry is passed over, not refused, since the deed itself has
  // already been done.
  if (!row || entry.isNull() || entry["value"].number() >= entry["max"].number()) return;
  entry.set("value", entry["value"].number() + 1);
  player.set("b_alive", task, entry);
  if (entry["value"].number() >= entry["max"].number()) player.add("alive", row->number("score"));
}

void DailyRules::aliveBox(Player& player, int box) const {
  const Row& boxes = required(templates().get("DailyScore", "alive"));
  const std::string number = std::to_string(box);
  // With aliveOpen at 0 only box 1 is accepted, then box 2, so none can be skipped or opened twice
  // in a day. The activeness score is compared and stays as it is.
  require(box == player.record().integer("aliveOpen") + 1 && box <= boxes.integer("num"), "603");
  require(player.record().number("alive") >= boxes.number("score" + number), "16");
  rules<RewardRules>().grant(player, boxes, "reward" + number + '_', rewardsPerBox);
  player.set("aliveOpen", box);
}

void DailyRules::getLoginReward(Player& player, int day) const {
  // The day named in the request must be the one reached. On day 3 the gift is the row "day3", and
  // loginReward then bars a second claim until the next refresh.
  require(day == player.record().integer("loginCount"), "16");
  require(player.record().number("loginReward") == 0, "603");
  const Row& gift = required(templates().find("ItemTable", "day" + std::to_string(day)));
  rules<RewardRules>().grant(player, gift, "item", itemTableColumns);
  player.set("loginReward", 1);
  player.send(RPC::onGetLoginReward);
}

void DailyRules::getSevenReward(Player& player, int day) const {
  // The upper bound matters once the count rests at 8: a request for day 8 would otherwise match
  // it.
  require(day <= sevenDays && day == player.record().integer("sevenCount"), "16");
  require(player.record().number("sevenReward") == 0, "603");
  const Row& gift = required(templates().find("ItemTable", "seven" + std::to_string(day)));
  rules<RewardRules>().grant(player, gift, "item", itemTableColumns);
  player.set("sevenReward", 1);
  player.send(RPC::onGetSevenReward);
}

}  // namespace zumel::server
