/*
 * Routes touches through a tree of nodes. A touch that begins is offered to the nodes collected
 * from the stage, in sorted order, and the node that accepts it is remembered by finger in
 * claims_. Later phases go straight to that node, until the touch ends or is cancelled.
 */
#include "engine/TouchDispatcher.h"

#include <algorithm>

#include "engine/Node.h"

namespace zumel {

void TouchDispatcher::dispatch(Node& stage, const Touch& touch) {
  touch.phase == Touch::Phase::Began ? begin(stage, touch) : follow(touch);
}

void TouchDispatcher::collect(Node& node, Point location, bool first,
                              std::vector<Candidate>& candidates) {
  // A hidden node, or a clipping one that the touch misses, takes its whole subtree out.
  if (!node.visible() || (node.clipping() && !node.contains(location))) return;
  first = first || node.touchedFirst_;
  if (node.touchPriority_) candidates.push_back({node.shared_from_this(), first});
  for (const auto& child : node.children_) collect(*child, location, first, candidates);
}

void TouchDispatcher::begin(Node& stage, const Touch& touch) {
  follow({Touch::Phase::Cancelled, touch.location, touch.finger});  // In case its end got lost.

  std::vector<Candidate> candidates;
  collect(stage, touch.location, false, candidates);
  std::ranges::sort(candidates, std::greater{}, [](const Candidate& candidate) {
    // Negated, so that under std::greater -128 becomes 128 and comes before 0.
    return std::tuple(-*candidate.node->touchPriority_, candidate.first,
                      candidate.node->enteredAt_);
  });
  for (const auto& [node, first] : candidates) {
    // A handler asked earlier may have taken this node off the stage.
    if (node->onStage() && node->onTouch(touch)) {
      claims_[touch.finger] = node;
      return;
    }
  }
}

void TouchDispatcher::follow(Touch touch) {
  const auto claim = claims_.find(touch.finger);
  if (claim == claims_.end()) return;
  const auto node = claim->second.lock();
  if (!node || !node->shown()) touch.phase = Touch::Phase::Cancelled;
  // Erased before the handler runs, which may itself change the claims.
  if (touch.phase != Touch::Phase::Moved) claims_.erase(claim);
  if (node) node->onTouch(touch);
}

}  // namespace zumel
