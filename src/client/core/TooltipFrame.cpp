/*
 * Builds a tooltip's back and its close button, either of which closes it, at a fixed width.
 */
#include "client/core/TooltipFrame.h"

#include "ui/Button.h"
#include "ui/ScaleMenu.h"
#include "ui/UIConfig.h"

namespace zumel {

TooltipFrame::TooltipFrame(Core& core, std::string name)
    : Panel(core, std::move(name), Reopen::Stays),
      frame_(add<ScaleMenu>(skin("spriteBack30_2"), UIConfig::panelPadding)),
      top_(add<Group>()) {
  frame_.onTap([this] { close(); });
  top_.add<Button>(ButtonLook::close()).at(frameWidth / 2 - 14, -14).onTap([this] { close(); });
}

// The picture, the touch area and the top group have to change together. For a height of 200 the
// group moves to y = 100, the upper edge, since the frame is centred on 0.
void TooltipFrame::setFrameHeight(double height) {
  frame_.setSize({frameWidth, height});
  setTouchFrame({frameWidth, height}, MapTouches::Pass);
  top_.setPosition({0, height / 2});
}

}  // namespace zumel
