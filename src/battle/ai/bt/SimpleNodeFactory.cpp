/*
 * Picks the node class by the kind in the description and gives the new node its parent.
 */
#include "battle/ai/bt/SimpleNodeFactory.h"

#include "battle/ai/bt/CompositeNodes.h"
#include "battle/ai/bt/DecoratorNodes.h"
#include "battle/ai/bt/LeafNodes.h"

namespace zumel::battle {

std::unique_ptr<BTNode> createNode(const NodeData& data, BTNode& parent) {
  switch (data.kind) {
    case NodeKind::RanSelNode: return std::make_unique<RanSelNode>(data, parent);
    case NodeKind::LinearSeqNode: return std::make_unique<LinearSeqNode>(data, parent);
    case NodeKind::CountDecNode: return std::make_unique<CountDecNode>(data, parent);
    case NodeKind::IntervalDecNode: return std::make_unique<IntervalDecNode>(data, parent);
    case NodeKind::TotalCountDecNode: return std::make_unique<TotalCountDecNode>(data, parent);
    // This node is no InnerNode and holds no child. The described child is grown anew by each
    // entry in the root's queue.
    case NodeKind::PriorTimeoutDecNode: return std::make_unique<PriorTimeoutDecNode>(data, parent);
    case NodeKind::ActionNode: return std::make_unique<ActionNode>(data, parent);
    case NodeKind::ConditionNode: return std::make_unique<ConditionNode>(data, parent);
    // Covers LinearSelNode. The two kinds after ConditionNode would also land here, but readKind()
    // refuses them in files.
    default: return std::make_unique<LinearSelNode>(data, parent);
  }
}

}  // namespace zumel::battle
