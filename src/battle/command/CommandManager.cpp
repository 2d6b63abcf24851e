/*
 * Files commands by tick in a ring of slots, where asking for a new tick wipes the stale command
 * that held its place.
 */
#include "battle/command/CommandManager.h"

#include <utility>

#include "battle/BattleConfig.h"

namespace zumel::battle {

using BattleConfig::STEP;
using BattleConfig::STEP_INTERVAL;

CommandManager::Slot& CommandManager::slot(int tick) {
  Slot& slot = slots_[static_cast<size_t>(tick / STEP) % slots_.size()];
  if (slot.tick != tick) slot = {tick};
  return slot;
}

void CommandManager::addCommand(int tick, CommandPtr command) {
  // With a STEP of 33 and a STEP_INTERVAL of 66, input at 33 or 66 lands in slot 132, which
  // `stepCheck` reads at 165 and 198.
  CommandPtr& queued = slot(tick + STEP_INTERVAL + tick % STEP_INTERVAL).command;
  if (!queued || priority(command->type) > priority(queued->type)) queued = std::move(command);
}

void CommandManager::addCommandDirect(int tick, CommandPtr command) {
  slot(tick).command = std::move(command);
}

CommandPtr CommandManager::getCommand(int tick, bool stepCheck) {
  if (stepCheck) tick = (tick - STEP) / STEP_INTERVAL * STEP_INTERVAL;
  return std::exchange(slot(tick).command, nullptr);
}

}  // namespace zumel::battle
