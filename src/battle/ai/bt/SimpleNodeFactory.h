// Grows a fresh node, with all that is below it, from its description.
#pragma once

#include "battle/ai/bt/BTNode.h"

namespace zumel::battle {

std::unique_ptr<BTNode> createNode(const NodeData& data, BTNode& parent);

}  // namespace zumel::battle
