/*
 * Passes the tap handler and the anchor on to the scale menu it holds, but returns the panel, so
 * that chained calls stay with it.
 */
#include "ui/ScalePanel.h"

namespace zumel {

ScalePanel::ScalePanel(Engine& engine, const std::string& image, Insets insets, Size size)
    : NodeOf(engine), scaleMenu_(add<ScaleMenu>(image, insets, size)) {}

ScalePanel& ScalePanel::onTap(std::function<void()> handler) {
  scaleMenu_.onTap(std::move(handler));
  return *this;
}

ScalePanel& ScalePanel::setAnchorPoint(Point anchor) {
  scaleMenu_.setAnchorPoint(anchor);
  return *this;
}

}  // namespace zumel
