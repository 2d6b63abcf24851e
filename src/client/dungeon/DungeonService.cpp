/*
 * Turns the server's list of gains from a quick clear into one line of text and shows it as a
 * message. Gains keep the order in which they arrived.
 */
#include "client/dungeon/DungeonService.h"

#include "base/NumberText.h"
#include "client/core/MessageService.h"
#include "net/rpc/Dungeon.h"
#include "ui/Currency.h"
#include "ui/Rewards.h"

namespace zumel {

DungeonService::DungeonService(Core& core) : Module(core) {
  handle(RPC::onDungeonRaid, [this](const Value::List& gains) { onDungeonRaid(gains); });
}

void DungeonService::onDungeonRaid(const Value::List& gains) const {
  std::string text = "获得", separator;
  const auto append = [&](const std::string& gain, const char* after) {
    // Each gain leaves behind the separator for the next one, so nothing trails the last. Gold,
    // exp and an item are joined by "，" twice, but two items by ",".
    text += std::exchange(separator, after) + gain;
  };
  // This toast calls gold "金钱", where every other text says "金币".
  for (const Reward& gain : readRewards(gains)) {
    if (gain.currency == "gold") append("金钱" + numberText(gain.amount), "，");
    if (gain.currency == "exp") append(currencyName("exp") + numberText(gain.amount), "，");
    // An item without a row in "Item" is left out of the text.
    if (const Row* item = gain.isItem() ? templates().get("Item", gain.item) : nullptr) {
      append(item->text("name") + 'X' + numberText(gain.amount), ",");
    }
  }
  core().messages.showMessage(text);
}

}  // namespace zumel
