// The mind of one computer-controlled battle object: its own behaviour tree, the blackboard, and
// the operations that the tree's leaves call. An action that has made a command goes on, and
// nothing can interrupt it, until the object reports that the command has run its course.
#pragma once

#include "battle/ai/BattleAILogic.h"
#include "battle/ai/bt/RootNode.h"

namespace zumel::battle {

class BattleAI final : private BTInputData {
 public:
  BattleAI(AIObject& self, AIManager& manager, const std::string& treeName);

  // The battle time in milliseconds, to be set in every frame that the object lives through.
  void setCurTime(double time) { rootNode_.curTime = time; }
  // One decision.
  void exe() { rootNode_.step(); }
  // For the object's states: the last command was carried out, refused or broken off.
  void finishAction() { waiting_ = false; }

 private:
  EActionNodeStatus actionOpHandler(const BTNode& action) override;
  Truth conditionOpHandler(const BTNode& condition) override;
  bool curActionAtom() const override { return true; }
  int randomFunc() override { return self_.random(); }

  EActionNodeStatus act(const Operation& operation);
  bool goTo(const Operation& operation);
  bool attack(const Operation& operation);
  AIValue resolveTarget(const Operation& operation);
  const Id* resolveSkill(const Operation& operation);

  DSLValue ask(const Operation& operation);
  DSLValue checkGameObjects(const GameObjects& selection);
  DSLValue getShareData(size_t slot);
  AIObjects getBattleObjects(const GameObjects& selection);

  AIObject& self_;
  const BattleTree& tree_;
  BattleAILogic logic_;
  RootNode rootNode_;
  std::vector<AIValue> sharedData_;
  DSLMap sharedMap_;  // The last entry that a check text was shown as a map.
  bool waiting_ = false;
};

}  // namespace zumel::battle
