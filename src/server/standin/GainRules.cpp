/*
 * Puts rewards into the player's record, items into the bag for their kind and counters onto their
 * own fields. giveWhatFits does the work: it walks the list, leaves items to store and answers
 * with what went in, and give refuses if that differs from what was asked. rewardsOf comes before
 * them and turns script results into such a list. canAddItem reckons room as store does, but
 * writes nothing.
 */
#include "server/standin/GainRules.h"

#include <algorithm>

#include "rules/Bags.h"
#include "rules/VipLogic.h"
#include "server/standin/LevelRules.h"

namespace zumel::server {
namespace {

// store and canAddItem both choose the bag here, so that the room reckoned is in the bag that is
// filled.
const BagType& bagFor(ItemKind kind) {
  if (kind == ItemKind::Gem) return bags::gem;
  return kind == ItemKind::StarSoul ? bags::wainBag : bags::bag;
}

Value newItem(const Id& id, ItemKind kind, int count) {
  Value item = Value::object({{"id", id}, {"num", count}});
  if (kind == ItemKind::Equipment) item.set("level", 0).set("gems", Value::object());
  if (kind == ItemKind::StarSoul) item.set("level", 1).set("exp", 0);
  return item;
}

}  // namespace

Value::List GainRules::rewardsOf(std::span<const ScriptResult> results) {
  Value::List rewards;
  for (const auto& [ret, info] : results) {
    if (ret.has("id")) rewards.push_back(ret);
    // info is read as pairs of type and value: gold, 100, exp, 50 gives two rewards, and an odd
    // last entry is ignored. Writing i + 1 < size instead of subtracting from the unsigned size
    // keeps an empty list from wrapping around.
    for (size_t i = 0; i + 1 < info.size(); i += 2) {
      rewards.push_back(Value::object({{"type", info[i]}, {"value", info[i + 1].number()}}));
    }
  }
  return rewards;
}

void GainRules::give(Player& player, const Value::List& rewards) const {
  // The lists must match entry for entry. If 5 of an item were asked and 3 fitted, num is 3 in the
  // answer and the request is refused.
  require(giveWhatFits(player, rewards) == rewards, "50");
}

Value::List GainRules::giveWhatFits(Player& player, const Value::List& rewards) const {
  Value::List given;
  for (Value reward : rewards) {
    if (reward.has("id")) {
      const int count = reward["num"].integer(1);
      const int stored = store(player, required(templates().get("Item", reward["id"])), count);
      if (stored < count) {
        // An item that found no room at all is left out of the answer, and one that fitted in part
        // is listed with the number stored.
        if (stored == 0) continue;
        reward.set("num", stored);
      }
    } else if (reward["type"] == "exp") {
      rules<LevelRules>().gainExp(player, reward["value"].number());
    } else {
      const std::string counter = reward["type"].text();
      // The type names a field of the record, so one that is not already a number there is refused
      // and no new field is made.
      require(player.record().get(counter).isNumber());
      double gain = reward["value"].number();
      // Vigor is restored up to the maximum and no further, which is what regaining it does too.
      if (counter == "vigor") {
        const double room = VipLogic::getLevelValue(templates(), player.record(), "vigorMax") -
                            player.record().number("vigor");
        // With room for 3 and a gain of 10, 3 are added. If vigour is already above the maximum,
        // room is negative and the gain is 0, not a loss.
        gain = std::clamp(room, 0.0, gain);
      }
      player.add(counter, gain);
    }
    given.push_back(std::move(reward));
  }
  return given;
}

bool GainRules::canAddItem(const PlayerRecord& record, const Row& item, int count) const {
  const BagType& bag = bagFor(ItemKind{item.integer("bagType")});
  const int stack = std::max(item.integer("stack"), 1);
  int64_t room = 0, used = 0;
  for (const auto& [slot, held] : record.get(bag.container).map()) {
    ++used;
    if (held["id"].text() == item.id()) room += std::max(0, stack - held["num"].integer(1));
  }
  // Free slots count as whole stacks. With a stack of 10, a capacity of 5 and two slots holding 7
  // and 10 of the item, room is 3 + 0 + 30 = 33.
  room += std::max<int64_t>(0, bags::capacity(record, bag) - used) * stack;
  return room >= count;
}

int GainRules::store(Player& player, const Row& item, int count) const {
  const ItemKind kind{item.integer("bagType")};
  const BagType& bag = bagFor(kind);
  const int stack = std::max(item.integer("stack"), 1);
  int left = count;

  // The loop walks a copy, because player.set changes the same container on the way.
  for (const Value before = player.record().get(bag.container);
       const auto& [slot, held] : before.map()) {
    const int added = std::min(left, stack - held["num"].integer(1));
    if (held["id"].text() != item.id() || added <= 0) continue;
    player.set(bag.container, slot, Value(held).set("num", held["num"].integer(1) + added));
    left -= added;
  }
  // What the started stacks could not take goes into new slots. Storing 25 with a stack of 10 and
  // one slot at 8 adds 2 there, then opens slots of 10, 10 and 3. If the slots run out, the rest
  // stays in left and is missing from the answer.
  while (left > 0) {
    const auto slot = bags::firstFreeSlot(player.record(), bag);
    if (!slot) break;
    const int added = std::min(left, stack);
    player.set(bag.container, *slot, newItem(item.id(), kind, added));
    left -= added;
  }
  return count - left;
}

}  // namespace zumel::server
