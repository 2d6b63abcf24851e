// One state of a battle object: how it moves, what it plays and which commands it takes. Each is
// made once and keeps its members between visits. A switch takes effect at once, and the rest of
// the step that caused it still runs.
#pragma once

#include <initializer_list>

#include "battle/command/Command.h"
#include "battle/field/BattleStateConfig.h"

namespace zumel::battle {

class BattleState {
 public:
  BattleState(BattleObj& obj, BattleStateConfig type) : type(type), obj_(obj) {}
  BattleState(const BattleState&) = delete;

  virtual void init() {}
  virtual void exec() = 0;
  virtual void clear() {}

  const BattleStateConfig type;
  CommandPtr data;  // The command that it is carrying out, if any.

 protected:
  ~BattleState() = default;

  // The command that is new in this frame, if any.
  CommandPtr newCommand();
  // That, or else the object's last one.
  CommandPtr getObjCommand();
  void addCommandDirect(CommandPtr command);
  // Tries an action, and carries out a command of the given types. Others are lost.
  void handle(const CommandPtr& command, std::initializer_list<CommandConfig> dispatched);
  // Goes on with a new command of the state's own kind, without a switch.
  void adopt(const CommandPtr& command);

  // Pays for the action if it may start.
  bool mayStart(Command& action);
  void finishAIAction();
  // After a refusal: an object with AI stands and thinks again.
  void resetAIState();
  // For an AI that has got where it wanted.
  void arrive();

  BattleObj& obj_;
};

}  // namespace zumel::battle
