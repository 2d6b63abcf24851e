// The nodes that change when, or how often, their one child runs.
#pragma once

#include "battle/ai/bt/BTNode.h"

namespace zumel::battle {

class DecratorNode : public InnerNode {
 public:
  using InnerNode::InnerNode;

  void transition() override { child().transition(); }

 protected:
  Truth onEvaluate() override { return child().evaluate(); }
  BTNode& child() const { return *subNodes_.front(); }
};

// Runs its child a number of times in a row.
class CountDecNode : public DecratorNode {
 public:
  using DecratorNode::DecratorNode;

  ERunningStatus exe() override;
  void transition() override;

 private:
  double count_ = data().numbers[0];
  int curCount_ = 0;
};

// Lets its child start only so many seconds after its last start, or after the first evaluation.
// Once started, the child is no longer evaluated, so conditions further on in it are passed over.
class IntervalDecNode : public DecratorNode {
 public:
  using DecratorNode::DecratorNode;

  ERunningStatus exe() override;

 private:
  Truth onEvaluate() override;

  double interval_ = data().numbers[0];
  double preExeTime_ = 0;
  ERunningStatus nodeStatus_ = ERunningStatus::Finish;
};

// Lets its child finish only so many times in the life of the tree.
class TotalCountDecNode : public DecratorNode {
 public:
  using DecratorNode::DecratorNode;

  ERunningStatus exe() override;

 private:
  Truth onEvaluate() override;

  double count_ = data().numbers[0];
  int curCount_ = 0;
};

// Schedules a fresh copy of its child, which goes before the whole tree once it is due.
class PriorTimeoutDecNode : public BTNode {
 public:
  using BTNode::BTNode;

  ERunningStatus exe() override;
};

// Such a copy, waiting in the root's queue. It is over once it has finished, has been interrupted,
// or has expired without starting.
class PriorTimeoutRootDecNode : public DecratorNode {
 public:
  PriorTimeoutRootDecNode(const NodeData& scheduler, BTNode& queue);

  ERunningStatus exe() override;
  void transition() override;
  bool isOver() const { return over_; }

 private:
  Truth onEvaluate() override;

  double startTime_;    // In seconds after it was scheduled.
  double expiredTime_;  // Likewise; 0 is never.
  double activeTime_;
  bool started_ = false;
  bool over_ = false;
};

}  // namespace zumel::battle
