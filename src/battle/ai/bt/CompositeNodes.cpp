/*
 * Chooses a child while evaluating and runs it in exe(), so the choice has to survive between the
 * two calls, in selected_, candidates_ or current_. Evaluation asks children that are conditions
 * but passes over them when it chooses. transition() tells the child in hand that it was abandoned
 * and resets the choice.
 */
#include "battle/ai/bt/CompositeNodes.h"

#include <cmath>
#include <utility>

#include "battle/ai/bt/RootNode.h"

namespace zumel::battle {

using enum ERunningStatus;

Truth LinearSelNode::onEvaluate() {
  for (const auto& child : subNodes_) {
    if (holds(child->evaluate()) && !child->isCondition()) {
      selected_ = child.get();
      return Truth::True;
    }
  }
  return Truth::False;
}

ERunningStatus LinearSelNode::exe() {
  // Evaluation starts from the first child each time, so an earlier one can take over; the child
  // left unfinished is abandoned before the new one runs.
  if (unfinished_ != selected_) transition();
  const auto status = selected_ ? selected_->exe() : Finish;
  unfinished_ = status == Finish ? nullptr : selected_;
  return status;
}

void LinearSelNode::transition() {
  if (unfinished_) std::exchange(unfinished_, nullptr)->transition();
}

Truth RanSelNode::onEvaluate() {
  // A drawn child is kept while it holds, with Other enough here; a new candidate must be True.
  if (selected_ && holds(selected_->evaluate())) return Truth::True;
  transition();
  candidates_.clear();
  for (size_t i = 0; i < subNodes_.size(); ++i) {
    BTNode& child = *subNodes_[i];
    if (child.evaluate() == Truth::True && !child.isCondition()) candidates_.push_back(i);
  }
  return truthOf(!candidates_.empty());
}

size_t RanSelNode::draw() const {
  const double chance = getRoot().inputData().randomFunc() * 0.01;
  const auto& weights = data().numbers;
  if (weights.empty()) {
    return candidates_[std::lround(chance * static_cast<double>(candidates_.size() - 1))];
  }

  double total = 0;
  for (const size_t candidate : candidates_) total += weights[candidate];
  // Weights 10, 30 and 60 with the second child out make a total of 70; a random 50 gives 35, the
  // 10 is passed, and 60 covers the remaining 25.
  double left = chance * total;
  for (const size_t candidate : candidates_) {
    if (weights[candidate] >= left) return candidate;
    left -= weights[candidate];
  }
  return candidates_.back();
}

ERunningStatus RanSelNode::exe() {
  if (!selected_) {
    // A running interval or timeout node executes what is below it without evaluating it.
    if (candidates_.empty()) return Finish;
    selected_ = subNodes_[draw()].get();
  }
  const auto status = selected_->exe();
  if (status == Finish) selected_ = nullptr;
  return status;
}

void RanSelNode::transition() {
  if (selected_) std::exchange(selected_, nullptr)->transition();
}

Truth LinearSeqNode::onEvaluate() {
  // current_ stays where it is, even on False, so conditions already passed are not asked again
  // while a later child is in progress.
  for (; current_ < subNodes_.size(); ++current_) {
    BTNode& child = *subNodes_[current_];
    if (child.evaluate() == Truth::False) return Truth::False;
    if (!child.isCondition()) return Truth::True;
  }
  current_ = 0;
  return Truth::False;
}

ERunningStatus LinearSeqNode::exe() {
  if (subNodes_.empty()) return Finish;
  const auto status = subNodes_[current_]->exe();
  // A finished child that is not the last still answers Executing, and the next step goes on with
  // its successor.
  if (status == Executing || (status == Finish && ++current_ < subNodes_.size())) return Executing;
  current_ = 0;
  return status;
}

void LinearSeqNode::transition() {
  if (!subNodes_.empty()) subNodes_[std::exchange(current_, 0)]->transition();
}

}  // namespace zumel::battle
