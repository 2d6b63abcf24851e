/*
 * Announces the running events to each player who enters and pays their tiers on request. Both
 * paths ask isRunning, which turns the written days into local midnights through dayStart.
 * events() evaluates the gift rows to describe their items, while getOpAward checks the days, the
 * earlier claims and the condition before it grants the same row. What has been claimed is kept in
 * the player's b_act, under the event's id.
 */
#include "server/standin/OperationRules.h"

#include <cstdio>
#include <ctime>

#include "net/rpc/Operation.h"
#include "server/standin/GainRules.h"
#include "server/standin/RewardRules.h"

namespace zumel::server {
namespace {

constexpr int itemTableColumns = 8;

bool holds(int code, double counted, double value) {
  switch (code) {
    case 2: return counted >= value;
    case -2: return counted <= value;
    case 0: return counted == value;
    case 1: return counted > value;
    case -1: return counted < value;
    default: return false;
  }
}

// The local midnight that begins a day written as "2026年12月1日", or nothing for other text.
std::optional<std::time_t> dayStart(const std::string& text, int daysLater = 0) {
  std::tm day{};
  int consumed = 0;
  // %n does not count towards the 3 and is stored only once the final 日 has matched. A text that
  // stops short leaves it at 0, and one with more after the day gives less than the text's size.
  if (std::sscanf(text.c_str(), "%d年%d月%d日%n", &day.tm_year, &day.tm_mon, &day.tm_mday,
                  &consumed) != 3 ||
      consumed != static_cast<int>(text.size())) {
    return std::nullopt;
  }
  // std::tm counts years from 1900 and months from 0, so 2026年12月1日 becomes 126, 11 and 1.
  day.tm_year -= 1900;
  day.tm_mon -= 1;
  // mktime carries a day past the month's end into the next month. Adding 86400 seconds instead
  // would miss midnight when the clocks change.
  day.tm_mday += daysLater;
  day.tm_isdst = -1;
  const std::time_t start = std::mktime(&day);
  return start == -1 ? std::nullopt : std::optional(start);
}

}  // namespace

bool OperationRules::isRunning(const Row& event, std::time_t now) {
  const auto starts = dayStart(event.text("starts"));
  // The last day counts in full: an end of 2026年12月1日 lets the event run until the midnight that
  // begins 2 December.
  const auto ends = dayStart(event.text("ends"), 1);
  return (!starts || now >= *starts) && (!ends || now < *ends);
}

OperationRules::OperationRules(World& world) : Rules(world) {
  when(world.entered, [this](Player& player) { player.send(RPC::onAct, events(player)); });
  on(RPC::getOpAward, [this](Player& player, const Id& eventId, const Id& tier) {
    getOpAward(player, eventId, tier);
  });
}

Value OperationRules::events(const Player& player) const {
  Value events = Value::object();
  for (const Row* row : templates().getTemplate("OpEvent")) {
    if (!isRunning(*row, now())) continue;
    Value awards = Value::object();
    for (int tier = 1; tier <= maxTier; ++tier) {
      const std::string number = std::to_string(tier);
      const Row* gift = row->has("award" + number)
                            ? templates().find("ItemTable", row->text("award" + number))
                            : nullptr;
      // A tier without a gift row is left out, and the others keep their numbers.
      if (!gift) continue;
      const ScriptEngine& scripts = rules<RewardRules>().scripts();
      Value::List items;
      const auto results = scripts.execAll(*gift, "item", itemTableColumns, {player.record()});
      for (const Value& item : GainRules::rewardsOf(results)) {
        if (item.has("id"))
          items.push_back(Value::object({{"id", item["id"]}, {"num", item["num"]}}));
      }
      awards.set(number, Value::object({{"value", row->number("value" + number)},
                                        {"items", Value(std::move(items))}}));
    }
    events.set(row->id(), Value::object({{"id", row->id()},
                                         {"name", row->text("name")},
                                         {"key", row->text("key")},
                                         {"cmp", row->number("cmp")},
                                         {"starts", row->text("starts")},
                                         {"ends", row->text("ends")},
                                         {"msg", row->text("msg")},
                                         {"b_award", awards}}));
  }
  return events;
}

void OperationRules::getOpAward(Player& player, const Id& eventId, const Id& tier) const {
  const Row& event = required(templates().find("OpEvent", eventId));
  // The list went out on entry, so the event may have ended since.
  require(isRunning(event, now()), "16");
  require(event.has("award" + tier), "16");
  const Row& gift = required(templates().find("ItemTable", event.text("award" + tier)));
  const Value claimed = player.record().get("b_act", event.id());
  require(!claimed["t"].has(tier), "603");
  require(holds(event.integer("cmp"), player.record().number(event.text("key")),
                event.number("value" + tier)),
          "16");
  rules<RewardRules>().grant(player, gift, "item", itemTableColumns);
  // Earlier marks are carried over: with tier 1 taken, claiming tier 2 stores both under "t".
  Value marks = claimed["t"].isMap() ? claimed["t"] : Value::object();
  player.set("b_act", event.id(),
             Value(claimed.isMap() ? claimed : Value::object()).set("t", marks.set(tier, 1)));
}

}  // namespace zumel::server
