/*
 * Finds the item's row by the slot's id, then the route by place and the row's bagType, and hands
 * row and slot to the tooltip there.
 */
#include "client/item/TooltipManager.h"

#include "client/item/ItemTableTooltip.h"

namespace zumel {

TooltipManager::~TooltipManager() { hideAll(); }

bool TooltipManager::show(ItemPlace place, const SlotItem& slot) {
  const Row* item = slot.empty() ? nullptr : templates().get("Item", slot.id());
  if (!item) return false;
  const auto route = routes_.find({place, ItemKind{item->integer("bagType")}});
  if (route == routes_.end()) return false;

  // These refer into the map entry, so the tooltip that make() returns stays there for the next
  // show.
  auto& [make, built] = route->second;
  if (!built) built = make();
  built->show(*item, slot);
  return true;
}

void TooltipManager::showItemTable(const Value::List& rewards) {
  if (!itemTable_) itemTable_ = Node::share(new ItemTableTooltip(*this));
  itemTable_->show(rewards);
}

void TooltipManager::hideAll() {
  if (itemTable_) itemTable_->close();
  for (const auto& [choice, route] : routes_) {
    if (route.built) route.built->close();
  }
}

}  // namespace zumel
