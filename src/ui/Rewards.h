// Reward lists as the server and the templates write them, read in one place, and the strip that
// shows one: currencies as an icon and an amount, items in slots of the caller's kind.
//
//   auto& strip = add<RewardStrip>(rewardSlots(tooltips)).at(-200, -120);
//   strip.setRewards(readRewards(message));
#pragma once

#include <vector>

#include "base/Value.h"
#include "engine/Node.h"

namespace zumel {

// One entry: an amount of a currency, or a number of one item.
struct Reward {
  std::string currency;  // A record field such as "gold"; "" for an item.
  Id item;
  double amount = 0;

  bool isItem() const { return currency.empty(); }
  // {id, num}, as item slots take it.
  Value asItem() const;
  // The amount of `field` among `rewards`, 0 if there is none.
  static double total(const std::vector<Reward>& rewards, std::string_view field);
};

// Entries name their kind by `type` or by `key` ("gold", "exp", ..., or "item" with `id`), and
// their amount by `value` or `num`. Entries of no kind, or items without an id, are skipped.
std::vector<Reward> readRewards(const Value& list);

class RewardStrip : public NodeOf<RewardStrip> {
 public:
  // Builds the slot of an item reward, standing at its centre.
  using ItemSlot = std::function<std::shared_ptr<Node>(Node& strip, const Reward& reward)>;
  static constexpr double entryWidth = 96;

  // Its position is the middle of its left edge. Items without a maker are left out.
  RewardStrip(Engine& engine, ItemSlot itemSlot = {}, double entryWidth = RewardStrip::entryWidth);

  void setRewards(const std::vector<Reward>& rewards);
  size_t size() const { return count_; }

 private:
  ItemSlot itemSlot_;
  double entryWidth_;
  size_t count_ = 0;
};

}  // namespace zumel
