// The nodes of a behaviour tree keep their progress from step to step. A step first evaluates
// (may this branch run?) and then executes one leaf. A transition tells a node that had not
// finished that it was abandoned.
#pragma once

#include <memory>

#include "battle/ai/bt/TreeFile.h"

namespace zumel::battle {

class RootNode;

// ErrorTransition makes a sequence start over. None of the library's own nodes raises it.
enum class ERunningStatus { ErrorTransition = -1, Executing = 2, Finish = 3 };

// What an evaluation gives. A condition may answer any value, and the node kinds draw the line in
// different places: a sequence stops only at False, a priority selector takes Other and True, and
// a random selector takes True alone.
enum class Truth { False, Nothing, Other, True };

constexpr Truth truthOf(bool value) { return value ? Truth::True : Truth::False; }
constexpr bool holds(Truth truth) { return truth >= Truth::Other; }

class BTNode {
 public:
  BTNode(const NodeData& data, BTNode& parent) : BTNode(data, &parent, parent.root_) {}
  BTNode(const BTNode&) = delete;
  virtual ~BTNode() = default;

  // False, without any effect, for every node off the path to a running atomic action.
  Truth evaluate();
  virtual ERunningStatus exe() { return ERunningStatus::Finish; }
  virtual void transition() {}

  const NodeData& data() const { return data_; }
  bool isCondition() const { return data_.kind == NodeKind::ConditionNode; }
  bool isOrDescendsFrom(const BTNode& node) const;
  bool isWithinAtom() const { return atom || (parentNode_ && parentNode_->isWithinAtom()); }

  using Children = std::vector<std::unique_ptr<BTNode>>;
  const Children& subNodes() const { return subNodes_; }

  // Makes the actions at and below it atomic, whatever the owner says. No file can set it.
  bool atom = false;

 protected:
  BTNode(const NodeData& data, BTNode* parent, RootNode& root);

  virtual Truth onEvaluate() { return Truth::True; }
  RootNode& getRoot() const { return root_; }

  Children subNodes_;

 private:
  const NodeData& data_;
  BTNode* parentNode_;
  RootNode& root_;
};

// The nodes that have children: the composites and the decorators. Every node keeps its children
// in BTNode, so that the tree is built alike for all; this base only names the family.
class InnerNode : public BTNode {
 public:
  using BTNode::BTNode;
};

}  // namespace zumel::battle
