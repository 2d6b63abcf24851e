// One owner's behaviour tree: a priority selector over the queue of scheduled timeout entries and
// the file's top node.
#pragma once

#include "battle/ai/bt/BTInputData.h"
#include "battle/ai/bt/CompositeNodes.h"

namespace zumel::battle {

class RootNode : public LinearSelNode {
 public:
  // Both must outlive the tree.
  RootNode(const TreeFile& file, BTInputData& inputData);

  // One decision: evaluates and, if some branch is ready, executes it.
  void step();

  BTInputData& inputData() const { return inputData_; }
  double secondsSince(double time) const { return (curTime - time) * 0.001; }
  // Whether a running atomic action keeps the node from being evaluated.
  bool shutsOut(const BTNode& node) const;
  // Queues a copy of the child of a timeout decorator.
  void schedule(const NodeData& scheduler);

  double curTime = 0;  // In milliseconds, kept by the owner.
  const BTNode* curActionNode = nullptr;

 private:
  class TimeoutQueue;
  TimeoutQueue& timeoutQueue() const;

  BTInputData& inputData_;
};

}  // namespace zumel::battle
