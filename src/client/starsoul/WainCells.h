// The slots of star souls: in the soul bag, worn by a party member, and just drawn by astrology.
#pragma once

#include "client/item/ItemCells.h"
#include "client/starsoul/GuideSteps.h"
#include "ui/Pictures.h"

namespace zumel {

// A soul of the bag: its icon, its name and its level. A tap opens the soul's tooltip.
class WainCell : public IconSlot {
 public:
  static constexpr Size cellSize{95, 108};

  explicit WainCell(TooltipManager& tooltips)
      : WainCell(tooltips, {ItemPlace::Bag, GuideConfig::wain_on, uiPicture("item", "wainCell")}) {}

  void setData(const SlotItem& slot);

 protected:
  WainCell(TooltipManager& tooltips, const Style& style);

 private:
  Label& name_;
  Label& level_;
};

// A soul that a party member wears, whose tooltip takes it off.
class WainOnCell : public WainCell {
 public:
  explicit WainOnCell(TooltipManager& tooltips)
      : WainCell(tooltips, {ItemPlace::Worn, {}, uiPicture("char", "wainCell")}) {}
};

// A soul of the temporary bag, which a tap collects into the soul bag. An empty slot shows nothing.
class WainTempCell : public SlotCell, public Module {
 public:
  using Record = SlotItem;
  static constexpr Size cellSize{137, 137};

  explicit WainTempCell(Core& core);

  // Its own palette, in which the lowest quality is grey.
  static Color nameColor(const Key& quality);

  const SlotItem& data() const { return data_; }
  void setData(const SlotItem& slot);
  void onTap() override;

 private:
  SlotItem data_;
  Node& content_;
  Sprite& icon_;
  Label& name_;
};

}  // namespace zumel
