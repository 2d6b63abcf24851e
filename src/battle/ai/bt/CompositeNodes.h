// The nodes that choose among several children or run them in turn.
#pragma once

#include "battle/ai/bt/BTNode.h"

namespace zumel::battle {

class CompositeNode : public InnerNode {
 public:
  using InnerNode::InnerNode;
};

class SelectorNode : public InnerNode {
 public:
  using InnerNode::InnerNode;
};

class SequenceNode : public CompositeNode {
 public:
  using CompositeNode::CompositeNode;
};

// Runs its first child that is ready. A condition child is asked for its effects, and never chosen.
class LinearSelNode : public SelectorNode {
 public:
  using SelectorNode::SelectorNode;

  ERunningStatus exe() override;
  void transition() override;

 protected:
  Truth onEvaluate() override;

 private:
  BTNode* selected_ = subNodes_.empty() ? nullptr : subNodes_.front().get();
  BTNode* unfinished_ = nullptr;
};

// Draws one of its ready children and stays with it to its end. Without weights, the first and the
// last candidate have half the chance of the others.
class RanSelNode : public SelectorNode {
 public:
  using SelectorNode::SelectorNode;

  ERunningStatus exe() override;
  void transition() override;

 private:
  Truth onEvaluate() override;
  size_t draw() const;

  BTNode* selected_ = nullptr;
  std::vector<size_t> candidates_;  // Positions among the children.
};

// Runs its children in turn, one a step at most. A condition that has passed is not asked again
// until the sequence starts over.
class LinearSeqNode : public SequenceNode {
 public:
  using SequenceNode::SequenceNode;

  ERunningStatus exe() override;
  void transition() override;

 private:
  Truth onEvaluate() override;

  size_t current_ = 0;
};

}  // namespace zumel::battle
