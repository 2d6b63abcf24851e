// Three gems of a kind make one of the next level.
#pragma once

#include "client/core/Panel.h"
#include "client/item/ItemCells.h"

namespace zumel {

class ItemFeature;

class GemCompoPanel : public Panel {
 public:
  GemCompoPanel(Core& core, ItemFeature& items);

  // Opening while open only shows the other gem.
  void open(const Value& gemId) override;

 private:
  void reset(const Value& gemId) override;
  void gemCompose();

  ItemFeature& items_;
  Id id_;
  int lowNum_ = 0;
  CellContainer<ItemInfoCell>* low_;
  CellContainer<ItemInfoCell>* high_;
  Label* lowName_;
  Label* highName_;
};

}  // namespace zumel
