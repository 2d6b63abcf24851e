/*
 * Draws an item's tooltip, then watches the container that its slot lies in, and redraws or closes
 * as that slot changes.
 */
#include "client/item/Tooltip.h"

#include "client/item/ItemLogic.h"

namespace zumel {

void Tooltip::show(const Row& item, const SlotItem& slot) {
  close();
  slot_ = slot;
  shownId_ = item.id();
  draw(item);
  finish();

  // A reward has no container, so there is nothing to watch.
  if (slot.container.empty()) return;
  slotWatch_ = core().events.add(slot.container, [this] {
    Value now = player().get(slot_.container, slot_.key);
    // The event names only the container, so a change under another key ends here.
    if (now == slot_.item) return;
    if (now["id"].text() != shownId_) return close();
    onSlotChange(slot_.item = std::move(now));
  });
}

void Tooltip::draw(const Row& item) {
  begin(ItemLogic::getIcon(item), item.text("name"), ItemLogic::getColor(item.text("color")));
  fill(item);
}

void Tooltip::onSlotChange(const Value& /*item*/) {
  if (const Row* item = templates().get("Item", shownId_)) {
    draw(*item);
    layOut();
  }
}

void Tooltip::addDescription(const Row& item, Color color) {
  addDivider();
  addLine(item.text("dsp"), color);
}

}  // namespace zumel
