// Offers each touch that begins to the nodes that want touches, until one claims it: lower
// priorities first, and at equal priority the node that entered the stage last. The rest of that
// finger's touch goes to the claimant alone.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/Touch.h"

namespace zumel {

class Node;

class TouchDispatcher {
 public:
  void dispatch(Node& stage, const Touch& touch);

 private:
  struct Candidate {
    std::shared_ptr<Node> node;
    bool first = false;
  };

  static void collect(Node& node, Point location, bool first, std::vector<Candidate>& candidates);
  void begin(Node& stage, const Touch& touch);
  void follow(Touch touch);

  std::map<int64_t, std::weak_ptr<Node>> claims_;
};

}  // namespace zumel
