/*
 * Leaves pass themselves to the owner's handlers and translate the answer into the tree's terms.
 */
#include "battle/ai/bt/LeafNodes.h"

#include "battle/ai/bt/RootNode.h"

namespace zumel::battle {

ERunningStatus ActionNode::exe() {
  RootNode& root = getRoot();
  const auto status = root.inputData().actionOpHandler(*this);
  // The root remembers the running action here, and shutsOut() relies on it between steps.
  root.curActionNode = status == EActionNodeStatus::Executing ? this : nullptr;
  return status >= EActionNodeStatus::Finish ? ERunningStatus::Finish : ERunningStatus::Executing;
}

void ActionNode::transition() {
  if (getRoot().curActionNode == this) getRoot().curActionNode = nullptr;
}

Truth ConditionNode::onEvaluate() { return getRoot().inputData().conditionOpHandler(*this); }

}  // namespace zumel::battle
