#include "battle/ai/bt/BTNode.h"

#include "battle/ai/bt/RootNode.h"
#include "battle/ai/bt/SimpleNodeFactory.h"

namespace zumel::battle {

BTNode::BTNode(const NodeData& data, BTNode* parent, RootNode& root)
    : data_(data), parentNode_(parent), root_(root) {
  // The child of a timeout decorator is only the pattern for the copies that it schedules.
  if (data.kind == NodeKind::PriorTimeoutDecNode) return;
  for (const NodeData& child : data.subNodes) subNodes_.push_back(createNode(child, *this));
}

Truth BTNode::evaluate() { return root_.shutsOut(*this) ? Truth::False : onEvaluate(); }

bool BTNode::isOrDescendsFrom(const BTNode& node) const {
  return this == &node || (parentNode_ && parentNode_->isOrDescendsFrom(node));
}

}  // namespace zumel::battle
