// Reward lists as the server and the templates write them, read in one place, and the strip that
// shows one: currencies as an icon and an amount, items in slots of the caller's kind. Every list
// of rewards on the screen is a strip.
//
//   auto& strip = add<RewardStrip>(rewardSlots(tooltips), RewardStrip::Look{.slots = 6});
//   strip.at(-200, -120).setRewards(readRewards(message));
#pragma once

#include <vector>

#include "base/Value.h"
#include "ui/CellContainer.h"

namespace zumel {

// One entry: an amount of a currency, or a number of one item.
struct Reward {
  std::string currency;  // A record field such as "gold"; "" for an item.
  Id item;
  double amount = 0;

  bool isItem() const { return currency.empty(); }
  // {id, num}, as item slots take it.
  Value asItem() const;
};

// Entries name their kind by `type` or by `key` ("gold", "exp", ..., or "item" with `id`), and
// their amount by `value` or `num`. Entries of no kind, or items without an id, are skipped.
std::vector<Reward> readRewards(const Value& list);

struct RewardStripLook {
  int slots = 6;           // Entries past the last slot are left out.
  int perRow = 0;          // 0 puts every slot in one row.
  double slotSize = 84;    // Each slot's width and height.
  std::string background;  // Drawn under every slot, filled or not.
};

// A grid of square slots, as many as its look says, filled from the top left with one entry each.
// Its position is its lower left corner, as a grid's; a tap on an item's slot goes to that slot.
class RewardStrip : public NodeOf<RewardStrip, SlotGrid> {
 public:
  // Builds the slot of an item reward; the strip puts it at its place.
  using ItemSlot = std::function<std::shared_ptr<SlotCell>(Node& strip, const Reward& reward)>;

  using Look = RewardStripLook;

  // Items without a maker are left out.
  RewardStrip(Engine& engine, ItemSlot itemSlot = {}, Look look = {});

  RewardStrip& setRewards(const std::vector<Reward>& rewards);
  // What it shows, in order.
  const std::vector<Reward>& shown() const { return shown_; }
  size_t size() const { return shown_.size(); }
  // The centre of the slot of entry `index`, from 0, in the strip's own space.
  Point slotCentre(size_t index) const;

 private:
  ItemSlot itemSlot_;
  Look look_;
  std::vector<Reward> shown_;
};

}  // namespace zumel
