// A nine-slice frame that hides whatever lies under it from touches. Like a plain node it has no
// size of its own, so its children stand around its middle.
#pragma once

#include "engine/MenuItem.h"
#include "engine/ScaleSprite.h"

namespace zumel {

class ScalePanel : public NodeOf<ScalePanel> {
 public:
  // A side given as 0 is that of the image.
  ScalePanel(Engine& engine, const std::string& image, Insets insets, Size size = {});

  // Without a handler, a tap does nothing.
  ScalePanel& onTap(std::function<void()> handler);

  Size frameSize() const { return item_.size(); }
  // This moves and resizes the frame about the node's position.
  void setSize(Size size) override;

  // Its children are placed from the frame's lower left corner.
  ScaleSprite& sprite() const { return sprite_; }

 private:
  MenuItem& item_;
  ScaleSprite& sprite_;
};

}  // namespace zumel
