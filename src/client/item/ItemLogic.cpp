/*
 * Builds slot lists from the record on demand and keeps none of them. Only the reward tables are
 * stored, one list per row id. Sorting and composing just send a request and change nothing here.
 */
#include "client/item/ItemLogic.h"

#include "data/PathConfig.h"
#include "net/rpc/Gem.h"
#include "net/rpc/Item.h"
#include "rules/Bags.h"
#include "rules/property/GemLogic.h"

namespace zumel {
namespace {

constexpr int itemTableColumns = 8;

}  // namespace

void ItemLogic::sort(const BagType& bag) const { request(RPC::sortItem, bag.name); }

void ItemLogic::compose(const Id& gemId) const { request(RPC::gemCompose, gemId); }

Color ItemLogic::getColor(const Key& quality) {
  static const IdMap<Color> colors{{"1", {255, 255, 255}},
                                   {"2", {0, 255, 0}},
                                   {"3", {0, 174, 239}},
                                   {"4", {236, 0, 140}},
                                   {"5", {255, 69, 0}}};
  // A quality outside 1 to 5 gets plain red.
  const auto found = colors.find(quality.id());
  return found == colors.end() ? Color{255, 0, 0} : found->second;
}

std::string ItemLogic::getIcon(const Row& item) {
  return PathConfig::itemIconPath + item.text("icon") + PathConfig::iconFormat;
}

// With a capacity of 30 and 25 cells to a page, the pages start at slots 1 and 26, and the second
// is filled up to 50. A capacity of 0 gives no pages. `cellsPerPage` must be above 0, or the loop
// would not advance.
std::vector<SlotItems> ItemLogic::generateItemScrollDataList(const BagType& bag,
                                                             int cellsPerPage) const {
  std::vector<SlotItems> pages;
  for (int first = 1; first <= bags::capacity(player(), bag); first += cellsPerPage) {
    SlotItems& page = pages.emplace_back();
    for (int slot = first; slot < first + cellsPerPage; ++slot) {
      page.push_back(slotAt(bag, slot, std::to_string(slot)));
    }
  }
  return pages;
}

SlotItems ItemLogic::generateWornDataList(const Outfit& outfit, const PartyMember& member) const {
  const BagType& bag = outfit.bag(member.petIndex);
  SlotItems slots;
  for (int slot = 1; slot <= bags::capacity(player(), bag); ++slot) {
    // Two numbers for one slot: the member's key finds the item in the shared container, while the
    // index stays the number within the member.
    slots.push_back(slotAt(bag, member.slot(slot).key(), std::to_string(slot)));
  }
  return slots;
}

SlotItems ItemLogic::generateEquipGemDataList(const SlotItem& equip) {
  SlotItems sockets;
  for (int socket = 1; socket <= GemLogic::sockets; ++socket) {
    // Empty sockets stay in the list, so socket n is at index n - 1. Each one carries the
    // container and key of its equipment, which tell where the gem sits.
    sockets.push_back({equip.item["gems"][socket], socket, equip.container, equip.key});
  }
  return sockets;
}

// Runs the row's scripts at the first call and answers from the stored list afterwards, so later
// changes to the player do not alter it. An unknown row leaves an empty list, which is stored too.
const Value::List& ItemLogic::getItemTableData(const Key& rowId) {
  const auto [entry, isNew] = itemTables_.try_emplace(rowId.id());
  if (const Row* row = isNew ? templates().get("ItemTable", rowId) : nullptr) {
    for (const auto& result : core().scripts.execAll(*row, "item", itemTableColumns, {player()})) {
      // Results without an id name no item and are dropped.
      if (result.ret.has("id")) entry->second.push_back(result.ret);
    }
  }
  return entry->second;
}

SlotItem ItemLogic::slotAt(const BagType& bag, const Key& key, Value index) const {
  return {player().get(bag.container, key), std::move(index), bag.container, key.id()};
}

}  // namespace zumel
