// A row of feature icons that runs leftwards from the node's position: the unlocked rows of "Menu"
// whose `target` is its name, the highest `order` nearest. Each item is the anchor "<name>.<id>".
#pragma once

#include "client/core/Module.h"
#include "client/core/UnlockMenu.h"

namespace zumel {

class MenuItemForGuide;

class MenuRow : public NodeOf<MenuRow>, public Module, public UnlockMenu {
 public:
  MenuRow(Core& core, std::string name);

  // Null while the entry has no item.
  MenuItemForGuide* item(const Key& menuId) const;
  // Where, in the window, the entry's item stands or would be put.
  Point placeOf(const Key& menuId) const;
  // Those to the left of the new item make way.
  void insert(const Key& menuId) override;
  // A little below the entry's place.
  Point landingPlace(const Key& menuId) override;

  // Null for an empty row.
  const Node* leftmost() const;

 protected:
  static constexpr double pitch = 85;
  static constexpr double slideTime = 0.2;

  struct Entry {
    const Row* row;
    MenuItemForGuide* item;
  };

  // Counted from 0, next to the node's position.
  static Point slotPosition(size_t slot) { return {-pitch * (slot + 1.0), 0}; }
  // Takes an item to its place, from wherever it is.
  virtual void slide(Node& item, Point place) const;
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  bool isUnlocked(const Row& row) const;
  size_t slotFor(const Row& row) const;
  void addItem(const Row& row);

  std::string name_;
  std::vector<Entry> entries_;  // By slot.
};

// "res/ui/main/<name>.png".
std::string mainIcon(std::string_view name);

}  // namespace zumel
