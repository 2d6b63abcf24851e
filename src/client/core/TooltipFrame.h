// The frame of every tooltip. It opens in the middle of the screen, and a tap on it closes it.
#pragma once

#include "client/core/Panel.h"

namespace zumel {

class ScaleMenu;

class TooltipFrame : public Panel {
 public:
  static constexpr double frameWidth = 380;

 protected:
  TooltipFrame(Core& core, std::string name);

  // Stands at the middle of the frame's upper edge.
  Node& top() const { return top_; }
  void setFrameHeight(double height);

 private:
  ScaleMenu& frame_;
  Node& top_;
};

}  // namespace zumel
