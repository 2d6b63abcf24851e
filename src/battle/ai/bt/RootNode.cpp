/*
 * Each step evaluates the tree, executes it if it is ready, then drops the timeout entries that
 * are over. Decorators add entries through schedule() while the tree runs.
 */
#include "battle/ai/bt/RootNode.h"

#include "battle/ai/bt/DecoratorNodes.h"
#include "battle/ai/bt/SimpleNodeFactory.h"

namespace zumel::battle {
namespace {

const NodeData rootData{NodeKind::RootNode};
const NodeData queueData{NodeKind::LinearSelNode, "TimeoutQueue"};

}  // namespace

class RootNode::TimeoutQueue : public LinearSelNode {
 public:
  explicit TimeoutQueue(RootNode& root) : LinearSelNode(queueData, root) {}

  void add(const NodeData& scheduler) {
    subNodes_.push_back(std::make_unique<PriorTimeoutRootDecNode>(scheduler, *this));
  }

  // Entries end in the middle of their own calls, so they are destroyed between steps.
  void sweep() {
    std::erase_if(subNodes_, [](const auto& entry) {
      // The cast holds because add() alone fills this queue.
      return static_cast<const PriorTimeoutRootDecNode&>(*entry).isOver();
    });
  }
};

RootNode::RootNode(const TreeFile& file, BTInputData& inputData)
    : LinearSelNode(rootData, nullptr, *this), inputData_(inputData) {
  // The queue must be the first child: timeoutQueue() casts the front one, and the selector
  // prefers earlier children.
  subNodes_.push_back(std::make_unique<TimeoutQueue>(*this));
  subNodes_.push_back(createNode(file.top, *this));
}

void RootNode::step() {
  if (holds(evaluate())) exe();
  // Swept even when nothing was ready, since an entry can expire during evaluation.
  timeoutQueue().sweep();
}

bool RootNode::shutsOut(const BTNode& node) const {
  // The running action never shuts out itself or the nodes above it.
  if (!curActionNode || curActionNode->isOrDescendsFrom(node)) return false;
  return inputData_.curActionAtom() || curActionNode->isWithinAtom();
}

void RootNode::schedule(const NodeData& scheduler) { timeoutQueue().add(scheduler); }

RootNode::TimeoutQueue& RootNode::timeoutQueue() const {
  return static_cast<TimeoutQueue&>(*subNodes_.front());
}

}  // namespace zumel::battle
