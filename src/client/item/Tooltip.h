// The tooltip of one item: as high as its lines need, with the item's icon and name above them and
// its buttons below.
#pragma once

#include "client/item/SlotItem.h"
#include "client/item/TooltipFrame.h"
#include "ui/UIConfig.h"

namespace zumel {

class Button;
class Label;
class Sprite;

class Tooltip : public TooltipFrame {
 public:
  // On top, also when it is open already. It closes by itself when the slot's item changes, so that
  // its buttons never act on another item than the one that it shows.
  void show(const Row& item, const SlotItem& slot);

 protected:
  Tooltip(Core& core, std::string name);

  // Writes the lines from the top down, and says which buttons are visible.
  virtual void fill(const Row& item) = 0;

  const SlotItem& slot() const { return slot_; }

  // Replaces the item's plain name.
  void setTitle(std::string title);
  void addDivider();
  void addHeading(std::string text);
  void addLine(std::string text, Color color = ColorConfig::white);
  void addDescription(const Row& item);

  // The tutorial knows the buttons as "btn1", "btn2", ... in the order of their adding.
  Button& addButton(std::string caption, std::function<void()> handler);

 private:
  void onClose() override { slotWatch_.cancel(); }
  void layOut();

  Sprite& icon_;
  Label& title_;
  Node& lines_;
  std::vector<Button*> buttons_;
  double filledHeight_ = 0;

  SlotItem slot_;
  Subscription slotWatch_;
};

}  // namespace zumel
