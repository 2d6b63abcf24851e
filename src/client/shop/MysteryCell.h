// One offer of the mystery shop: the item, its former price struck through, its price now, and the
// button that buys it.
#pragma once

#include "client/core/Module.h"
#include "ui/CellContainer.h"

namespace zumel {

class Button;
class Label;
class PriceTag;
class ScaleSprite;
class Sprite;
class TooltipManager;

// A row of "Mystery" in a slot of the shop.
struct MysteryOffer {
  Id id;  // "" in a slot without an offer.
  int index = 0;

  bool operator==(const MysteryOffer&) const = default;
};

class MysteryCell : public SlotCell, public Module {
 public:
  using Record = MysteryOffer;
  static constexpr Size cellSize{425, 125};

  MysteryCell(Core& core, TooltipManager& tooltips);

  // The shop's own colours, in which the lowest quality is grey.
  static Color nameColor(const Key& quality);

  void setData(const Record& offer);
  void onTap() override;

 private:
  void update(const Row& offer, const Row& item);
  void exchange() const;

  TooltipManager& tooltips_;
  MysteryOffer offer_;
  const Row* item_ = nullptr;
  Node* content_;
  Sprite* icon_;
  Label *count_, *name_;
  PriceTag *oldPrice_, *price_;
  ScaleSprite* strike_;
};

}  // namespace zumel
