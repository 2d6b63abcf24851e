/*
 * Carries out requests on the bag: sorting, using, selling, and moving equipment to and from the
 * character or a pet. The client sends slot numbers, and rowAt turns a bag slot into the table row
 * that decides what is allowed. Moves go through player.swap, while use and sell take the item out
 * and pay through GainRules or in gold. For the character petIndex is 0; for a pet it is the
 * battle slot found by PetRules.
 */
#include "server/standin/ItemRules.h"

#include <algorithm>

#include "net/rpc/Equipment.h"
#include "net/rpc/Item.h"
#include "rules/Bags.h"
#include "rules/Vocabulary.h"
#include "server/standin/GainRules.h"
#include "server/standin/PetRules.h"

namespace zumel::server {
namespace {

using bags::bag;

}  // namespace

ItemRules::ItemRules(World& world) : Rules(world) {
  defineVocabulary(scripts_, templates());

  on(RPC::sortItem, [this](Player& player, const std::string& kind) {
    require(kind == bag.name || kind == bags::gem.name);
    sort(player, *bags::find(kind));
  });
  on(RPC::useItem, [this](Player& player, int slot) { use(player, slot, Use::One); });
  on(RPC::useItemAll, [this](Player& player, int slot) { use(player, slot, Use::All); });
  on(RPC::sellItem, [this](Player& player, const std::string& kind, int slot) {
    require(kind == bag.name);
    sell(player, slot);
  });
  on(RPC::equipOn, [this](Player& player, int slot) { equipOn(player, 0, slot); });
  on(RPC::equipOff, [this](Player& player, int slot) { equipOff(player, {0, slot}); });
  on(RPC::petEquipOn, [this](Player& player, const Id& petId, int slot) {
    equipOn(player, PetRules::battleSlotOf(player, petId), slot);
  });
  on(RPC::petEquipOff, [this](Player& player, const Id& petId, int slot) {
    equipOff(player, {PetRules::battleSlotOf(player, petId), slot});
  });
}

// Equipment first, then by falling quality. Stacks stay apart, since a growing one shows as a gain.
void ItemRules::sort(Player& player, const BagType& sorted) const {
  // min_element looks for the smallest tuple, so the fields that should fall are negated; equal
  // items go by rising id, then by falling level and number.
  const auto rank = [this](const auto& entry) {
    const Row& item = required(templates().get("Item", entry.second["id"]));
    return std::tuple(-item.integer("bagType"), -item.integer("color"), item.integer("id"),
                      -entry.second["level"].integer(), -entry.second["num"].integer());
  };
  const size_t filled = player.record().get(sorted.container).size();
  // A selection sort by swaps that also closes gaps: with items in slots 2, 5 and 9, filled is 3
  // and the places 1 to 3 are filled in turn. lower_bound needs the map to order its keys as
  // numbers.
  for (size_t place = 1; place <= filled; ++place) {
    const Value::Map& items = player.record().get(sorted.container).map();
    const Id slot = std::to_string(place);
    const Id next = std::ranges::min_element(items.lower_bound(slot), items.end(), {}, rank)->first;
    if (next != slot) player.swap(sorted, slot, sorted, next);
  }
}

void ItemRules::use(Player& player, int slot, Use amount) const {
  const Row& row = rowAt(player, slot, "Item");
  require(row.has("func"));
  Value item = player.record().get(bag.container, slot);
  const int held = item["num"].integer(1);
  const int used = amount == Use::All ? held : 1;
  // Taken first, so that what a box holds can have the box's slot.
  player.set(bag.container, slot, used == held ? Value() : item.set("num", held - used));

  // The script runs once whatever the amount, and its rewards are multiplied by used: a value of
  // 100 from 5 items becomes 500.
  const ScriptResult effect = scripts_.exec(row.text("func"), {player.record(), row.id()});
  Value::List rewards = GainRules::rewardsOf({&effect, 1});
  require(!rewards.empty());
  for (Value& reward : rewards) {
    // Items are counted in num, other rewards in value, and a missing quantity is taken as 1.
    const char* quantity = reward.has("id") ? "num" : "value";
    reward.set(quantity, reward[quantity].number(1) * used);
  }
  rules<GainRules>().give(player, rewards);
}

void ItemRules::sell(Player& player, int slot) const {
  const Row& row = rowAt(player, slot, "Item");
  // What can be used cannot be sold, whatever its price.
  require(!row.has("func"));
  if (ItemKind{row.integer("bagType")} == ItemKind::Equipment) {
    require(player.record().level() >= equipSellLevel, "52");
  }
  // Copied before the slot is emptied, because the number and the gems are read afterwards.
  const Value item = player.record().get(bag.container, slot);
  player.set(bag.container, slot, {});
  player.add("gold", row.number("price") * item["num"].number(1));
  // The price is for the equipment alone, so its gems go back to their bag.
  for (const auto& [socket, gem] : item["gems"].map()) rules<GainRules>().give(player, {gem});
}

void ItemRules::equipOn(Player& player, int petIndex, int slot) const {
  const Row& equip = rowAt(player, slot, "Equip");
  // Pets have no job, and wield anything.
  require(petIndex != 0 || !equip.has("job") || equip.text("job") == player.record().text("job"),
          "51");
  const PartySlot worn{petIndex, equip.integer("type")};
  // Equipment already worn there changes places with the new piece and lands in the bag slot.
  player.swap(bag, slot, outfits::equipment.bag(petIndex), worn.key());
}

void ItemRules::equipOff(Player& player, PartySlot worn) const {
  const BagType& from = outfits::equipment.bag(worn.petIndex);
  // A larger number would reach into the next pet's block.
  require(worn.slot >= 1 && worn.slot <= outfits::equipment.countedPetSlots);
  require(player.record().get(from.container).has(worn.key()));
  const auto free = bags::firstFreeSlot(player.record(), bag);
  require(free.has_value(), "50");
  player.swap(from, worn.key(), bag, *free);
}

const Row& ItemRules::rowAt(const Player& player, int slot, std::string_view table) const {
  return required(templates().find(table, player.record().get(bag.container, slot)["id"]));
}

}  // namespace zumel::server
