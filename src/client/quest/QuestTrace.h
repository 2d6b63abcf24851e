// The button in the top right corner that follows the story with one tap: it walks the player to
// whoever gives or takes the next quest, or runs that quest's script for getting on.
#pragma once

#include "client/core/Module.h"
#include "client/world/ActionManager.h"
#include "rules/QuestLogic.h"

namespace zumel {

class Sprite;
class WorldFeature;

class QuestTrace : public Module {
 public:
  // `travel` takes the player over the world map.
  QuestTrace(Core& core, const QuestLogic& quests, WorldFeature& world, Travel travel);

  // Follows the next quest, or the one given.
  void trace();
  void traceQuest(const Row& quest);
  // After a quest has changed: closes the dungeon screens and traces, unless a prompt is up.
  void resume();

  // Queues the way to a character and a click on it, and answers true. For one on another map it
  // queues the journey there and a new trace instead.
  bool traceNpc(const Key& npcId);
  // Queues one more step.
  void then(std::function<void()> step);

 private:
  // The open screens whose frames reach under the button, and those opened over them.
  void closeScreensOver(const Node& button);
  void closeDungeonScreens();
  // Whom the quest leads to now; nobody while there is still something to do for it.
  std::optional<Id> npcOf(const Row& quest) const;
  void setIcon(const Row* npcOrQuest);
  bool queueWalk(const Row& npc);

  const QuestLogic& quests_;
  WorldFeature& world_;
  const Travel travel_;
  Sprite* icon_;
};

}  // namespace zumel
