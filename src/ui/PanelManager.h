// The stack of open panels and tooltips, the newest on top.
#pragma once

#include "engine/Node.h"

namespace zumel {

// What can stand on the stack. Someone else owns it, so that it outlives being closed.
class StackedPanel : public Node {
 public:
  // What becomes of a touch on the map within the panel's frame. The frame takes most such touches
  // itself; those that it misses fall while it is still popping in.
  enum class MapTouches { Pass, Stop };

  using Node::Node;

  bool containsTouchLocation(Point onStage) const;
  MapTouches mapTouches() const { return mapTouches_; }

 protected:
  // The frame is centred on the panel's position plus `offset`, whatever the panel's scale.
  void setTouchFrame(Size size, MapTouches mapTouches = MapTouches::Stop, Point offset = {});

 private:
  friend class PanelManager;

  ActionId popIn_ = ActionId::None;
  std::optional<Rect> touchFrame_;
  MapTouches mapTouches_ = MapTouches::Pass;
};

class PanelManager {
 public:
  // Panels go on top of whatever else the container holds.
  explicit PanelManager(Node& container) : container_(container) {}

  // Pops the panel in. One that is open already moves to the top.
  void addChild(StackedPanel& panel);
  void removeChild(StackedPanel& panel, Node::Cleanup cleanup = Node::Cleanup::Yes);
  bool contains(const StackedPanel& panel) const;
  // Open, with nothing open above it.
  bool isOnTop(const StackedPanel& panel) const;

  // The topmost open panel whose frame holds the point.
  StackedPanel* hasTouchList(Point onStage) const;

  // From the bottom to the top.
  const std::vector<NodeRef<StackedPanel>>& openList() const { return openList_; }

 private:
  Node& container_;
  std::vector<NodeRef<StackedPanel>> openList_;
};

}  // namespace zumel
