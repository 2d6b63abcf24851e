// The tooltip of one item: its icon and name above its lines, and its buttons below.
#pragma once

#include "client/core/LinedTooltip.h"
#include "client/item/SlotItem.h"

namespace zumel {

class Tooltip : public LinedTooltip {
 public:
  // On top, also when it is open already. Unless a tooltip says otherwise, it closes by itself when
  // the slot's item changes, so that its buttons never act on another item than the one it shows.
  void show(const Row& item, const SlotItem& slot);

 protected:
  Tooltip(Core& core, std::string name) : LinedTooltip(core, std::move(name)) {}

  // Writes the lines from the top down, and says which buttons are visible.
  virtual void fill(const Row& item) = 0;

  const SlotItem& slot() const { return slot_; }

  void addDescription(const Row& item, Color color = {246, 230, 189});

  // The slot now holds `item`, which may be nothing.
  virtual void onSlotChange(const Value& /*item*/) { close(); }

 private:
  void onClose() override { slotWatch_.cancel(); }

  SlotItem slot_;
  Subscription slotWatch_;
};

}  // namespace zumel
