// The leaves do no work of their own: they hand their operation to the tree's owner.
#pragma once

#include "battle/ai/bt/BTInputData.h"
#include "battle/ai/bt/BTNode.h"

namespace zumel::battle {

class ActionNode : public BTNode {
 public:
  using BTNode::BTNode;

  ERunningStatus exe() override;
  void transition() override;
};

class ConditionNode : public BTNode {
 public:
  using BTNode::BTNode;

 private:
  Truth onEvaluate() override;
};

}  // namespace zumel::battle
