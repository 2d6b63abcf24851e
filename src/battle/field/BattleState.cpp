/*
 * The steps that the states of an object share: fetching a command, carrying it out or refusing
 * it, and telling the AI how its action ended. Commands go either straight to the object's
 * doCommand(), which acts at once, or into its command list for a later fetch.
 */
#include "battle/field/BattleState.h"

#include "base/Log.h"
#include "battle/field/BattleField.h"
#include "battle/field/ObjectAI.h"
#include "battle/field/SkillLogic.h"

namespace zumel::battle {

CommandPtr BattleState::newCommand() {
  return obj_.commands.getCommand(obj_.field().tick(), !obj_.ai());
}

CommandPtr BattleState::getObjCommand() {
  CommandPtr command = newCommand();
  return command ? command : obj_.lastCommand;
}

void BattleState::addCommandDirect(CommandPtr command) {
  obj_.commands.addCommandDirect(obj_.field().tick(), std::move(command));
}

void BattleState::handle(const CommandPtr& command,
                         std::initializer_list<CommandConfig> dispatched) {
  if (!command) return;
  if (command->type == CommandConfig::ACTION) {
    // Actions are tried whether or not they are listed in `dispatched`. After a refusal an object
    // without AI simply stays in its state.
    return mayStart(*command) ? obj_.doCommand(command) : resetAIState();
  }
  if (std::ranges::count(dispatched, command->type) > 0) obj_.doCommand(command);
}

// Both are set, so that getObjCommand() falls back on this command in frames without a new one.
void BattleState::adopt(const CommandPtr& command) { obj_.lastCommand = data = command; }

bool BattleState::mayStart(Command& action) {
  const bool allowed = obj_.buffs.beforeAction();
  // checkAction() takes the payment, so it is asked only once the buffs allow the action.
  if (allowed && SkillLogic::checkAction(obj_, action)) return true;
  if (type == BattleStateConfig::STAND) logPrint(allowed ? "bad 1" : "bad 2");
  return false;
}

void BattleState::finishAIAction() {
  if (obj_.ai()) obj_.ai()->finishAction();
}

void BattleState::resetAIState() {
  // Standing reports the action finished.
  if (obj_.ai()) obj_.doCommand(Command::make(CommandConfig::STAND));
}

void BattleState::arrive() {
  if (!obj_.ai()) return;
  // Queued, unlike the stand in resetAIState(), which switches the state at once.
  addCommandDirect(Command::make(CommandConfig::STAND));
  finishAIAction();
}

}  // namespace zumel::battle
