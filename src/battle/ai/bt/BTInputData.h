// What a behaviour tree needs from its owner.
#pragma once

#include "battle/ai/bt/BTNode.h"

namespace zumel::battle {

// The last three all end an action. Ready means that it did not start, and is to be tried again.
enum class EActionNodeStatus { Ready = 1, Executing, Finish, ErrorFinishContinue, ErrorFinishInt };

class BTInputData {
 public:
  // Called at every step for as long as the action goes on.
  virtual EActionNodeStatus actionOpHandler(const BTNode& action) = 0;
  virtual Truth conditionOpHandler(const BTNode& condition) = 0;
  // Whether the running action may not be interrupted.
  virtual bool curActionAtom() const = 0;
  // From 1 to 100.
  virtual int randomFunc() = 0;

 protected:
  ~BTInputData() = default;
};

}  // namespace zumel::battle
