/*
 * Reads one counter through QuestLogic, whose lookup goes by line, not by quest.
 */
#include "rules/QuestCount.h"

namespace zumel::QuestCount {

double getCount(const QuestLogic& quests, const Key& questId, const Key& key, const Key& subKey) {
  return quests.getCountTarget(questId, key)[subKey]["value"].number();
}

}  // namespace zumel::QuestCount
