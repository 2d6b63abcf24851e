// The tooltips of ordinary items.
#pragma once

#include "client/item/Tooltip.h"

namespace zumel {

// In the bag: an item is either for using or for selling.
class ItemTooltip : public Tooltip {
 public:
  explicit ItemTooltip(Core& core);

 private:
  void fill(const Row& item) override;

  Button* use_;
  Button* useAll_;
  Button* sell_;
};

class ItemInfoTooltip : public Tooltip {
 public:
  explicit ItemInfoTooltip(Core& core) : Tooltip(core, "ItemInfoTooltip") {}

 private:
  void fill(const Row& item) override { addDescription(item); }
};

}  // namespace zumel
