/*
 * Keeps a row of icons sorted by falling `order`, where an entry's index in entries_ is also its
 * slot on screen. The constructor fills the row from the unlocked entries, and insert adds one
 * later and moves the others. Both go through addItem, which finds the index with slotFor.
 */
#include "client/hud/MenuRow.h"

#include <algorithm>

#include "rules/QuestLogic.h"
#include "ui/MenuItemForGuide.h"
#include "ui/Pictures.h"

namespace zumel {

MenuRow::MenuRow(Core& core, std::string name)
    : NodeOf(core.engine), Module(core), name_(std::move(name)) {
  for (const Row* row : templates().getTemplateCondition("Menu", {{"target", name_}})) {
    if (!row->has("parent") && isUnlocked(*row)) addItem(*row);
  }
  for (size_t slot = 0; const Entry& entry : entries_) entry.item->at(slotPosition(slot++));
}

MenuItemForGuide* MenuRow::item(const Key& menuId) const {
  const auto found =
      std::ranges::find(entries_, menuId.id(), [](const Entry& entry) { return entry.row->id(); });
  return found == entries_.end() ? nullptr : found->item;
}

// Computed from the order and not read from the item, so it holds while items still slide and
// before the item exists. An unknown id gives the first slot.
Point MenuRow::placeOf(const Key& menuId) const {
  const Row* row = templates().get("Menu", menuId);
  return position() + slotPosition(row ? slotFor(*row) : 0);
}

Point MenuRow::landingPlace(const Key& menuId) {
  constexpr double drop = 42;
  return placeOf(menuId) - Point{0, drop};
}

void MenuRow::insert(const Key& menuId) {
  const Row* row = templates().get("Menu", menuId);
  // An unknown entry or one that already has an item changes nothing. Whether the entry is
  // unlocked is left to the caller.
  if (!row || item(menuId)) return;
  addItem(*row);
  // The new item starts on its own slot and only the others visibly move. With orders 9 and 5
  // present, order 7 gets slot 1 at x = -170, and 5 moves on to -255.
  item(menuId)->at(slotPosition(slotFor(*row)));
  for (size_t slot = 0; const Entry& entry : entries_) slide(*entry.item, slotPosition(slot++));
}

const Node* MenuRow::leftmost() const { return entries_.empty() ? nullptr : entries_.back().item; }

void MenuRow::slide(Node& item, Point place) const {
  item.stopAllActions();
  item.run(moveTo(slideTime, place));
}

bool MenuRow::isUnlocked(const Row& row) const {
  // An entry with a quest depends on that quest alone; its level is not looked at.
  if (!row.has("quest")) return row.integer("level") <= player().level();
  const QuestLogic quests(templates(), core().scripts, player());
  return quests.isRealAccepted(row.text("quest")) || quests.isCompleted(row.text("quest"));
}

// By the items that are there, not by those that are unlocked: two may unlock at once.
size_t MenuRow::slotFor(const Row& row) const {
  return std::ranges::count_if(entries_, [&](const Entry& entry) {
    return entry.row->integer("order") > row.integer("order");
  });
}

void MenuRow::addItem(const Row& row) {
  auto& icon = add<MenuItemForGuide>(mainIcon(row.text("icon")));
  // The handler and the entry both keep the row's address, so the row must outlive this menu.
  icon.onTap([this, &row] { core().menuHandlers.call(row.text("func")); });
  core().anchors.add(name_ + '.' + row.id(), icon);
  entries_.insert(entries_.begin() + std::ptrdiff_t(slotFor(row)), {&row, &icon});
}

std::string mainIcon(std::string_view name) { return uiPicture("main", name); }

}  // namespace zumel
