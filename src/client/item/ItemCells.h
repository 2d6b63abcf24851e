// The slots that show an item's icon and count, and open its tooltip when tapped. A row of rewards:
//
//   add<RewardStrip>(rewardSlots(tooltips), framedSlots(4)).setRewards(readRewards(drops));
#pragma once

#include "client/item/GuideSteps.h"
#include "client/item/TooltipManager.h"
#include "ui/CellContainer.h"
#include "ui/Pictures.h"
#include "ui/Rewards.h"

namespace zumel {

class IconSlot : public SlotCell, public Module {
 public:
  using Record = SlotItem;
  static constexpr const char* backgroundImage = "res/ui/item/cell.png";

  const SlotItem& data() const { return data_; }
  void setData(const SlotItem& slot);
  void onTap() override;

 protected:
  struct Style {
    ItemPlace place;                     // Chooses the tooltip.
    std::optional<GuideStep> step = {};  // Raised when it opens.
    std::string picture = "";            // Always there. Otherwise only an item has a frame.
    Point iconAt = {};                   // From the slot's centre, for slots that add texts.
  };

  IconSlot(TooltipManager& tooltips, const Style& style);

 private:
  TooltipManager& tooltips_;
  Style style_;
  SlotItem data_;
  Node& content_;
  Sprite* icon_;
  Label* count_;
};

// A slot of a bag.
class ItemCell : public IconSlot {
 public:
  static constexpr Size cellSize{72, 72};

  explicit ItemCell(TooltipManager& tooltips)
      : IconSlot(tooltips, {ItemPlace::Bag, GuideConfig::gemOn_click}) {}
};

// A reward, a drop or a preview: {id, num}.
class ItemInfoCell : public IconSlot {
 public:
  using Record = Value;
  static constexpr Size cellSize{84, 84};

  explicit ItemInfoCell(TooltipManager& tooltips) : IconSlot(tooltips, {ItemPlace::Display}) {}

  void setData(const Value& reward) { IconSlot::setData({reward}); }
};

// Item rewards of a strip as slots whose tooltips show the item:
//   add<RewardStrip>(rewardSlots(tooltips)).setRewards(readRewards(list));
RewardStrip::ItemSlot rewardSlots(TooltipManager& tooltips);
// Slots of a strip on the frame of an item's slot, `perRow` to a row (0: one row).
RewardStrip::Look framedSlots(int slots, int perRow = 0);

// A socket of an equipment.
class GemCell : public IconSlot {
 public:
  static constexpr Size cellSize{67, 67};
  static constexpr const char* backgroundImage = "res/ui/char/gemBack.png";

  explicit GemCell(TooltipManager& tooltips)
      : IconSlot(tooltips, {ItemPlace::Worn, GuideConfig::gemOn_click}) {}
};

// A slot in which equipment is worn, over the outline of what belongs there.
class EquipCell : public IconSlot {
 public:
  static constexpr Size cellSize{80, 80};

  EquipCell(TooltipManager& tooltips, int slot)
      : IconSlot(tooltips, {ItemPlace::Worn, {}, uiPicture("item", slot)}) {}
};

}  // namespace zumel
