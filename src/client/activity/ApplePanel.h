// The golden apples: gold for diamonds, a few times a day by the VIP level, and ten at a time from
// VIP 2. While the screen is open, every change of the gold floats up as a gain.
#pragma once

#include "client/core/Panel.h"

namespace zumel {

class Button;
class Label;

class ApplePanel : public Panel {
 public:
  explicit ApplePanel(Core& core);

  // Refreshes an open screen too.
  void open(const Value& argument = {}) override;
  void reset(const Value& = {}) override;

  bool checkAppleNum() const;
  void actionOne() const;
  void actionTen() const;

  static constexpr Color cc = ColorConfig::green;

 private:
  void onClose() override;
  void onGold(const Event& change) const;

  Label *left_, *free_, *price_, *gold_;
  Node *freeRow_, *priceRow_;
  Button *buttonOne_, *buttonTen_;
  Subscription goldWatch_;
};

}  // namespace zumel
