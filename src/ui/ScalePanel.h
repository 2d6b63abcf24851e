// A nine-slice frame that hides whatever lies under it from touches: a node that holds a scale menu
// of the frame's picture, so that its own children stand above the frame and are offered touches
// before it. Like a plain node it has no size of its own, so its children stand around its middle.
#pragma once

#include "ui/ScaleMenu.h"

namespace zumel {

class ScalePanel : public NodeOf<ScalePanel> {
 public:
  // A side given as 0 is that of the image.
  ScalePanel(Engine& engine, const std::string& image, Insets insets, Size size = {});

  // Without a handler, a tap does nothing.
  ScalePanel& onTap(std::function<void()> handler);

  Size frameSize() const { return scaleMenu_.frameSize(); }
  // This moves and resizes the frame about the node's position. A side given as 0 keeps its size.
  void setSize(Size size) override { scaleMenu_.setSize(size); }
  ScalePanel& setAnchorPoint(Point anchor);

  ScaleSprite& getSprite() const { return scaleMenu_.getSprite(); }

 private:
  ScaleMenu& scaleMenu_;
};

}  // namespace zumel
