// Laying out rows of nodes.
#pragma once

#include <vector>

#include "engine/Geometry.h"

namespace zumel {

class Node;

namespace UIUtil {

// At equal steps. Kept among the layout helpers, though the screens place their rows with
// `Column` and `Across` (ui/Column.h) today.
void tileSprite(const std::vector<Node*>& nodes, Point start, Point step);

// End to end, for nodes anchored on their left. Answers the x at which the row ends.
double stackSprite(const std::vector<Node*>& nodes, Point start);
// The same for all children of a node, from its origin.
double stackChildren(const Node& row);

}  // namespace UIUtil
}  // namespace zumel
