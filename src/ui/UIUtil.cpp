/*
 * Places nodes in a row, at equal steps or by their widths.
 */
#include "ui/UIUtil.h"

#include "engine/Node.h"

namespace zumel::UIUtil {

void tileSprite(const std::vector<Node*>& nodes, Point start, Point step) {
  for (int i = 0; Node * node : nodes) node->setPosition(start + step * i++);
}

double stackSprite(const std::vector<Node*>& nodes, Point start) {
  for (Node* node : nodes) {
    // Widths of 30 and 50 from x = 10 put the nodes at 10 and 40, and 90 is returned.
    node->setPosition(start);
    start.x += node->width();
  }
  return start.x;
}

double stackChildren(const Node& row) {
  std::vector<Node*> nodes;
  for (const auto& child : row.children()) nodes.push_back(child.get());
  return stackSprite(nodes, {});
}

}  // namespace zumel::UIUtil
