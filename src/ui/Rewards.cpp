/*
 * Turns loosely written reward entries into Reward records and lays those out in a grid of slots.
 * readRewards() settles the kind of each entry, and an empty currency then marks an item.
 * setRewards() starts afresh on every call, building currency slots itself and asking the caller's
 * maker for item slots. shown_ grows in step with the cells, so an index into it also finds the
 * slot.
 */
#include "ui/Rewards.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Currency.h"
#include "ui/Language.h"
#include "ui/UIConfig.h"

namespace zumel {

Value Reward::asItem() const { return Value::object({{"id", item}, {"num", amount}}); }

std::vector<Reward> readRewards(const Value& list) {
  std::vector<Reward> rewards;
  for (const Value& entry : list.list()) {
    const std::string kind = (entry.has("type") ? entry["type"] : entry["key"]).text();
    const double amount = (entry.has("value") ? entry["value"] : entry["num"]).number();
    // An entry without a kind still counts as an item if it has an id.
    if (kind == "item" || (kind.empty() && entry.has("id"))) {
      if (const Id item = entry["id"].text(); !item.empty()) rewards.push_back({"", item, amount});
    } else if (!kind.empty()) {
      rewards.push_back({kind, {}, amount});
    }
  }
  return rewards;
}

namespace {

// A currency's icon, and its amount above it.
class CurrencySlot : public SlotCell {
 public:
  CurrencySlot(Engine& engine, const Reward& reward) : SlotCell(engine) {
    add<Sprite>(currencyIcon(reward.currency)).at(0, 12);
    add<Label>(18, LanguageCN::getNumberString(reward.amount))
        .colored(ColorConfig::heading)
        .outlined()
        .at(0, -20);
  }
};

Layout stripLayout(const RewardStrip::Look& look) {
  // Rows are rounded up: 10 slots at 4 a row give (10 + 3) / 4 = 3. Taking at least one slot keeps
  // the divisor from being 0.
  const int perRow = look.perRow > 0 ? look.perRow : std::max(look.slots, 1);
  const int rows = (std::max(look.slots, 1) + perRow - 1) / perRow;
  return TileLayout(look.slots, {look.slotSize * perRow, look.slotSize * rows});
}

}  // namespace

// The base class reads `look` before the members are set up, so moving from it afterwards is in
// order.
RewardStrip::RewardStrip(Engine& engine, ItemSlot itemSlot, Look look)
    : NodeOf(engine, stripLayout(look), Size{look.slotSize, look.slotSize}),
      itemSlot_(std::move(itemSlot)),
      look_(std::move(look)) {
  if (!look_.background.empty()) addBackgrounds(look_.background);
}

RewardStrip& RewardStrip::setRewards(const std::vector<Reward>& rewards) {
  removeCells();
  shown_.clear();
  for (const Reward& reward : rewards) {
    // Counts what is shown, not what was read, so a skipped item takes up no slot.
    if (std::ssize(shown_) == maxCells()) break;
    if (reward.isItem() && !itemSlot_) continue;
    addCell(reward.isItem() ? itemSlot_(*this, reward) : make<CurrencySlot>(reward));
    shown_.push_back(reward);
  }
  return *this;
}

// Entries count from 0, but the grid's places from 1.
Point RewardStrip::slotCentre(size_t index) const { return centreOf(static_cast<int>(index) + 1); }

}  // namespace zumel
