// The rows of the currency shops: an item's icon and name, its price, and the button that buys it.
// The star-soul shop trades at once, the equipment shop too, and the diamond shop asks first.
#pragma once

#include "client/core/Module.h"
#include "ui/CellContainer.h"

namespace zumel {

class Button;
class Label;
class PriceTag;
class Sprite;
class TooltipManager;

class ExchangeCell : public SlotCell, public Module {
 public:
  using Record = const Row*;  // A row of "Shop", or null.
  static constexpr Size cellSize{425, 105};

  // A row that is given what it holds already draws nothing anew.
  void setData(const Record& row);

 protected:
  struct Style {
    std::string frame;  // Behind the icon.
    std::string caption;
  };

  ExchangeCell(Core& core, const Style& style, Size back = {420, 95});

  const Row* shopRow() const { return row_; }
  // What shows only while the row holds something.
  Node& content() const { return *content_; }
  // The item that the row sells, or null.
  const Row* item() const { return item_; }
  Label& nameLabel() const { return *name_; }
  Button& buyButton() const { return *button_; }

  virtual void update();
  virtual void exchange() = 0;

 private:
  const Row* row_ = nullptr;
  const Row* item_ = nullptr;
  Node* content_;
  Sprite* icon_;
  Label* name_;
  Button* button_;
};

// Star souls, for points. The row tells the bonus of the soul at level 1.
class WainExchangeCell : public ExchangeCell {
 public:
  explicit WainExchangeCell(Core& core);

  // "攻击+8", or "星能 +1000" for the star energy, which is no property.
  static std::string bonusText(const Template& templates, const Key& soulId);

 private:
  void update() override;
  void exchange() override;

  Label *bonus_, *price_;
};

// Equipment for gold; its icon opens the item's tooltip.
class EquipExchangeCell : public ExchangeCell {
 public:
  EquipExchangeCell(Core& core, TooltipManager& tooltips);

  void onTap() override;

 protected:
  void exchange() override;

 private:
  void update() override;

  TooltipManager& tooltips_;
  PriceTag* price_;
};

// For diamonds, after the player has agreed to the price.
class GemExchangeCell : public EquipExchangeCell {
 public:
  GemExchangeCell(Core& core, TooltipManager& tooltips);

 private:
  void exchange() override;
};

}  // namespace zumel
