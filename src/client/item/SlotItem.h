// What a slot shows: an item, and where in the player record it lies.
#pragma once

#include <vector>

#include "base/Value.h"

namespace zumel {

struct SlotItem {
  Value item;        // Nothing in an empty slot.
  Value index = {};  // The slot as requests name it, which for some is text and for some a number.

  // The record's element that holds the item. A reward lies nowhere yet, and has neither.
  std::string_view container = {};
  Id key = {};

  bool empty() const { return item.isNull(); }
  Id id() const { return item["id"].text(); }

  bool operator==(const SlotItem&) const = default;
};

using SlotItems = std::vector<SlotItem>;

}  // namespace zumel
