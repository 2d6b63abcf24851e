/*
 * Keeps the open panels in a list that runs from bottom to top, so opening one means taking it out
 * and appending it again. Entries can become empty, which is why the searches from the top step
 * over them. Touches are tested against the frame that a panel has declared, not against what it
 * draws.
 */
#include "ui/PanelManager.h"

#include <algorithm>

namespace zumel {

bool StackedPanel::containsTouchLocation(Point onStage) const {
  return touchFrame_ && touchFrame_->contains(onStage - position());
}

void StackedPanel::setTouchFrame(Size size, MapTouches mapTouches, Point offset) {
  // With no offset, a 200 by 100 frame starts at (-100, -50) from the panel's position.
  touchFrame_ = Rect(offset - size.center(), size);
  mapTouches_ = mapTouches;
}

void PanelManager::addChild(StackedPanel& panel) {
  // Holds the panel while it is between parents, as removeChild() may detach it first.
  const auto node = panel.shared_from_this();
  removeChild(panel, Node::Cleanup::No);
  openList_.emplace_back(panel);
  container_.addChild(node);
  // A panel reopened while still popping in would otherwise run two scalings at once.
  panel.stopAction(panel.popIn_);
  panel.setScale(0.2);
  panel.popIn_ = panel.run(scaleTo(0.3, 1));
}

void PanelManager::removeChild(StackedPanel& panel, Node::Cleanup cleanup) {
  std::erase_if(openList_, [](const auto& open) { return !open; });
  // Only a panel found on the list is detached, so closing one twice does nothing.
  if (std::erase_if(openList_, [&](const auto& open) { return open.get() == &panel; })) {
    panel.removeFromParent(cleanup);
  }
}

bool PanelManager::contains(const StackedPanel& panel) const {
  return std::ranges::count(openList_, &panel, &NodeRef<StackedPanel>::get) > 0;
}

bool PanelManager::isOnTop(const StackedPanel& panel) const {
  const auto open = std::ranges::find_if(openList_.rbegin(), openList_.rend(),
                                         [](const auto& each) { return bool(each); });
  return open != openList_.rend() && open->get() == &panel;
}

StackedPanel* PanelManager::hasTouchList(Point onStage) const {
  for (auto open = openList_.rbegin(); open != openList_.rend(); ++open) {
    if (*open && (*open)->containsTouchLocation(onStage)) return open->get();
  }
  return nullptr;
}

}  // namespace zumel
