#include "ui/ScalePanel.h"

namespace zumel {

ScalePanel::ScalePanel(Engine& engine, const std::string& image, Insets insets, Size size)
    : NodeOf(engine),
      item_(add<MenuItem>()),
      sprite_(item_.add<ScaleSprite>(image, insets).anchored(0, 0)) {
  ScalePanel::setSize(size);
}

ScalePanel& ScalePanel::onTap(std::function<void()> handler) {
  item_.onTap(std::move(handler));
  return *this;
}

void ScalePanel::setSize(Size size) {
  sprite_.setSize({size.width > 0 ? size.width : sprite_.width(),
                   size.height > 0 ? size.height : sprite_.height()});
  item_.setSize(sprite_.size());
}

}  // namespace zumel
