/*
 * Reads a task's entry in the record and compares its value with its max.
 */
#include "client/reward/AliveCount.h"

#include "client/reward/EventNames.h"

namespace zumel::AliveCount {

double getCount(const PlayerRecord& player, const Key& taskId) {
  return player.get(EventConfig::b_alive, taskId)["value"].number();
}

bool isComplete(const PlayerRecord& player, const Key& taskId) {
  const Value& entry = player.get(EventConfig::b_alive, taskId);
  // Reaching max is enough: 3 of 3 is complete, 2 of 3 is not.
  return entry.has("max") && entry["value"].number() >= entry["max"].number();
}

}  // namespace zumel::AliveCount
