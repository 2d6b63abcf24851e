/*
 * Keeps a menu item and the nine-slice sprite inside it at one size, so that touches match the
 * picture.
 */
#include "ui/ScaleMenu.h"

namespace zumel {

// item_ has to stay declared before scale9Sprite_, which is created inside it.
ScaleMenu::ScaleMenu(Engine& engine, const std::string& image, Insets insets, Size size)
    : NodeOf(engine),
      item_(add<MenuItem>()),
      scale9Sprite_(item_.add<ScaleSprite>(image, insets).anchored(0, 0)) {
  ScaleMenu::setSize(size);
}

ScaleMenu& ScaleMenu::onTap(std::function<void()> handler) {
  item_.onTap(std::move(handler));
  return *this;
}

void ScaleMenu::setSize(Size size) {
  scale9Sprite_.setSize({size.width > 0 ? size.width : scale9Sprite_.width(),
                         size.height > 0 ? size.height : scale9Sprite_.height()});
  // Comes after the sprite's resizing, since the item copies the size that resulted.
  item_.setSize(scale9Sprite_.size());
}

ScaleMenu& ScaleMenu::setAnchorPoint(Point anchor) {
  item_.setAnchor(anchor);
  return *this;
}

}  // namespace zumel
