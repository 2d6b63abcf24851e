// The tooltip of one item: its icon and name above its lines, and its buttons below.
#pragma once

#include "client/core/LinedTooltip.h"
#include "client/item/SlotItem.h"

namespace zumel {

class Tooltip : public LinedTooltip {
 public:
  // On top, also when it is open already. While the slot keeps the same item (one more of it, a new
  // level), the tooltip stays open and shows the slot anew; it closes by itself once the slot is
  // emptied or holds another item, so that its buttons never act on an item that it does not show.
  void show(const Row& item, const SlotItem& slot);

 protected:
  Tooltip(Core& core, std::string name) : LinedTooltip(core, std::move(name)) {}

  // Writes the lines from the top down, and says which buttons are visible.
  virtual void fill(const Row& item) = 0;

  const SlotItem& slot() const { return slot_; }

  void addDescription(const Row& item, Color color = {246, 230, 189});

  // The slot still holds the item shown, as `item` says now.
  virtual void onSlotChange(const Value& item);

 private:
  void onClose() override { slotWatch_.cancel(); }
  void draw(const Row& item);

  SlotItem slot_;
  Id shownId_;
  Subscription slotWatch_;
};

}  // namespace zumel
