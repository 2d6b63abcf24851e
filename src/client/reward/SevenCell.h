// The card of one day of the first week: the day, its first gift and its name, and the mark of a
// day claimed.
#pragma once

#include "client/item/ItemCells.h"
#include "ui/Selection.h"

namespace zumel {

class ItemLogic;
class Label;

class SevenCell : public SlotCell, public Module {
 public:
  using Record = int;  // The day, 1 to 7; 0 in a slot without one.
  static constexpr Size cellSize{164, 162};
  static constexpr const char* backgroundImage = "res/ui/seven/back2.png";

  SevenCell(Core& core, ItemLogic& items, TooltipManager& tooltips, const Selection<int>& chosen,
            std::function<void(int day)> onSelect);

  void setData(const Record& day);
  // Marks the card from the record.
  void setState();
  void onTap() override;

 private:
  ItemLogic& items_;
  std::function<void(int)> onSelect_;
  int day_ = 0;
  Sprite *dayImage_, *mark_;
  RewardStrip* item_;
  Label* name_;
  SelectionMark* chosenMark_;
};

}  // namespace zumel
