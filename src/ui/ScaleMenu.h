// A nine-slice picture that is one menu item of its own size: it takes every touch that begins on
// it, whether or not a tap does anything. Like a plain node it has no size of its own, and the
// frame stands around its position unless it is anchored otherwise.
#pragma once

#include "engine/MenuItem.h"
#include "engine/ScaleSprite.h"

namespace zumel {

class ScaleMenu : public NodeOf<ScaleMenu> {
 public:
  // A side given as 0 is that of the image.
  ScaleMenu(Engine& engine, const std::string& image, Insets insets, Size size = {});

  // Without a handler, a tap does nothing.
  ScaleMenu& onTap(std::function<void()> handler);

  Size frameSize() const { return item_.size(); }
  // A side given as 0 keeps its size. The touched area stays that of the picture.
  void setSize(Size size) override;
  // Moves the frame against the node's position: (0, 0) puts its lower left corner there.
  ScaleMenu& setAnchorPoint(Point anchor);

  // Its children are placed from the frame's lower left corner.
  ScaleSprite& getSprite() const { return scale9Sprite_; }

 private:
  MenuItem& item_;
  ScaleSprite& scale9Sprite_;
};

}  // namespace zumel
