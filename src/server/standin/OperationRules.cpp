#include "server/standin/OperationRules.h"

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

}  // namespace

OperationRules::OperationRules(World& world) : Rules(world) {
  when(world.entered, [this](Player& player) { player.send("onAct", events(player)); });
  on(RPC::getOpAward, [this](Player& player, const Id& eventId, const Id& tier) {
    getOpAward(player, eventId, tier);
  });
}

Value OperationRules::events(const Player& player) const {
  Value events = Value::object();
  for (const Row* row : templates().getTemplate("OpEvent")) {
    Value awards = Value::object();
    for (int tier = 1; tier <= maxTier; ++tier) {
      const std::string number = std::to_string(tier);
      const Row* gift = row->has("award" + number)
                            ? templates().find("ItemTable", row->text("award" + number))
                            : nullptr;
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
  require(event.has("award" + tier), "16");
  const Row& gift = required(templates().find("ItemTable", event.text("award" + tier)));
  const Value claimed = player.record().get("b_act", event.id());
  require(!claimed["t"].has(tier), "603");
  require(holds(event.integer("cmp"), player.record().number(event.text("key")),
                event.number("value" + tier)),
          "16");
  rules<RewardRules>().grant(player, gift, "item", itemTableColumns);
  Value marks = claimed["t"].isMap() ? claimed["t"] : Value::object();
  player.set("b_act", event.id(),
             Value(claimed.isMap() ? claimed : Value::object()).set("t", marks.set(tier, 1)));
}

}  // namespace zumel::server
