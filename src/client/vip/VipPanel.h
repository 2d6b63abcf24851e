// The VIP screen: the player's level, how far it is to the next, and a page for each level with its
// privileges and its gift.
#pragma once

#include "client/core/Panel.h"

namespace zumel {

class ItemFeature;
class Label;
class NumberLabel;
class ProgressBar;

class VipPanel : public Panel {
 public:
  VipPanel(Core& core, ItemFeature& items);

 private:
  void addHeader();
  void update();

  NumberLabel* badgeDigits_;
  ProgressBar* progress_;
  Label* barLabel_;
  Node* infoLine_;
  std::array<Label*, 4> info_;
};

}  // namespace zumel
