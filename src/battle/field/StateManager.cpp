/*
 * Switches the current state: setState clears the old one before the new one's init runs, while
 * nextPhase passes the command along without clearing.
 */
#include "battle/field/StateManager.h"

namespace zumel::battle {

void StateManager::setState(BattleState& state) {
  current_->clear();
  current_ = &state;
  state.init();
}

void StateManager::enter(BattleState& state, CommandPtr data) {
  state.data = std::move(data);
  setState(state);
}

void StateManager::nextPhase(AttackPhase& phase) {
  // Copied before current_ moves on, since the command is held by the old phase.
  phase.data = current_->data;
  current_ = &phase;
  phase.init();
}

}  // namespace zumel::battle
