/*
 * Applies the server's changes and swaps to the player record, and turns a list of gains into a
 * message. A change goes through in a fixed order: the old value is read into the event, the
 * record is written, and then the event is dispatched. Listeners therefore find the new state in
 * the record and the old one in the event. The event's name is that of the field or container that
 * changed.
 */
#include "client/core/PlayerService.h"

#include "base/Log.h"
#include "base/NumberText.h"
#include "client/core/MessageService.h"
#include "net/rpc/Record.h"
#include "rules/BagType.h"
#include "ui/Currency.h"
#include "ui/Rewards.h"

namespace zumel {

PlayerService::PlayerService(Core& core) : Module(core) {
  handle(RPC::onDataChange,
         [this](const Value& key, const Value& value) { onDataChange(key, value); });
  handle(RPC::swap, [this](const Id& bag1, const Id& slot1, const Id& bag2, const Id& slot2) {
    swap(bag1, slot1, bag2, slot2);
  });
  handle(RPC::onPropList, [this](const Value::List& gains) { onPropList(gains); });
}

void PlayerService::onDataChange(const Value& key, const Value& value) {
  if (key.isText()) {
    const Event change{value, player().get(key.text())};
    core().player.set(key.text(), value);
    return core().events.dispatch(key.text(), change);
  }

  const std::string container = key.at(0).text();
  const Id slot = key.at(1).text();
  // A list key must be exactly a container and a slot, neither of them empty. Any other is logged
  // and dropped, with the record untouched and no event sent.
  if (key.size() != 2 || container.empty() || slot.empty()) {
    logPrint("Player:set key error");
    return logPrint("fatal error onDataChange");
  }
  const Event change{value, player().get(container, slot), slot};
  core().player.set(container, slot, value);
  for (const Value& part : key.list()) logPrint("pkey", part);
  core().events.dispatch(container, change);
}

void PlayerService::swap(const std::string& bag1, const Id& slot1, const std::string& bag2,
                         const Id& slot2) {
  const BagType* first = bags::find(bag1);
  const BagType* second = bags::find(bag2);
  if (!first || !second || slot1.empty() || slot2.empty()) {
    return logPrint("swap of unknown slots:", bag1, slot1, bag2, slot2);
  }
  // Both items are read before either is written, since the two slots may lie in one container.
  // Both writes also come before the first event, so no listener sees an item in two places. With
  // A in slot 1 and B in slot 2, the events carry (B, A, 1) and (A, B, 2), new value first.
  const Value item1 = player().get(first->container, slot1);
  const Value item2 = player().get(second->container, slot2);
  core().player.set(first->container, slot1, item2);
  core().player.set(second->container, slot2, item1);
  core().events.dispatch(first->container, {item2, item1, slot1, true});
  core().events.dispatch(second->container, {item1, item2, slot2, true});
}

void PlayerService::onPropList(const Value::List& gains) {
  std::string text = "获得";
  for (const Reward& gain : readRewards(gains)) {
    // These two currencies are named before their amount; other gains add the number alone.
    if (gain.currency == "gold" || gain.currency == "holyMoney")
      text += currencyName(gain.currency);
    text += numberText(gain.amount) + ' ';
  }
  core().messages.showMessage(text);
}

}  // namespace zumel
