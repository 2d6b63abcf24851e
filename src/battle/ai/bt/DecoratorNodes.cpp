/*
 * Decorators pass evaluation and execution to their one child and add a count or a clock, which
 * lives in the node between steps. A timeout decorator instead hands its description to the root,
 * and the entry made from it grows its own child. Times come from the root's clock.
 */
#include "battle/ai/bt/DecoratorNodes.h"

#include "battle/ai/bt/RootNode.h"
#include "battle/ai/bt/SimpleNodeFactory.h"

namespace zumel::battle {
namespace {

const NodeData timeoutEntry{NodeKind::PriorTimeoutRootDecNode};

}  // namespace

using enum ERunningStatus;

ERunningStatus CountDecNode::exe() {
  // The counter moves only when the child finishes. With a count of 2, the first finish still
  // gives Executing, and the second resets the counter and gives Finish.
  if (child().exe() != Finish || ++curCount_ < count_) return Executing;
  curCount_ = 0;
  return Finish;
}

void CountDecNode::transition() {
  curCount_ = 0;
  child().transition();
}

Truth IntervalDecNode::onEvaluate() {
  // Zero means never evaluated, so the first evaluation starts the clock and the child waits one
  // full interval.
  if (preExeTime_ == 0) preExeTime_ = getRoot().curTime;
  if (nodeStatus_ == Executing) return Truth::True;
  return getRoot().secondsSince(preExeTime_) > interval_ ? child().evaluate() : Truth::False;
}

ERunningStatus IntervalDecNode::exe() {
  if (nodeStatus_ == Finish) preExeTime_ = getRoot().curTime;
  return nodeStatus_ = child().exe();
}

Truth TotalCountDecNode::onEvaluate() {
  return curCount_ >= count_ ? Truth::False : child().evaluate();
}

ERunningStatus TotalCountDecNode::exe() {
  const auto status = child().exe();
  if (status == Finish) ++curCount_;
  return status;
}

ERunningStatus PriorTimeoutDecNode::exe() {
  getRoot().schedule(data());
  return Finish;
}

PriorTimeoutRootDecNode::PriorTimeoutRootDecNode(const NodeData& scheduler, BTNode& queue)
    : DecratorNode(timeoutEntry, queue),
      startTime_(scheduler.numbers[0]),
      expiredTime_(scheduler.numbers[1]),
      activeTime_(getRoot().curTime) {
  subNodes_.push_back(createNode(scheduler.subNodes.front(), *this));
}

Truth PriorTimeoutRootDecNode::onEvaluate() {
  if (started_) return Truth::True;
  const double age = getRoot().secondsSince(activeTime_);
  if (age < startTime_) return Truth::False;
  // With a start of 2 and an expiry of 5, the entry may start at ages from 2 up to but not
  // including 5.
  if (expiredTime_ == 0 || age < expiredTime_) return child().evaluate();
  over_ = true;
  return Truth::False;
}

ERunningStatus PriorTimeoutRootDecNode::exe() {
  started_ = true;
  over_ = child().exe() == Finish;
  return over_ ? Finish : Executing;
}

void PriorTimeoutRootDecNode::transition() {
  child().transition();
  over_ = true;
}

}  // namespace zumel::battle
