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

  // Follows the next quest.
  void trace();
  // Follows the quest given, by the branch that its state asks for.
  void traceQuest(const Row& quest);
  // A quest not taken yet: to whoever gives it, or by its script while it cannot be taken.
  void traceNotAccepted(const Key& questId);
  // A quest ready to be handed in: to whoever takes it.
  void traceSubmit(const Key& questId);
  // A quest under way: its script for getting on.
  void traceComplete(const Key& questId);
  // Whether a trace may follow a quest change by itself. The dungeon screens close either way.
  bool check();

  // Queues the way to a character and a click on it, and answers true. For one on another map it
  // queues the journey there and a new trace instead.
  bool traceNpc(const Key& npcId);
  // Queues one more step.
  void then(std::function<void()> step);

 private:
  void setNpcIcon(const Key& npcId);
  void setQuestIcon(const Key& questId);
  void setIcon(const Row* npcOrQuest);
  bool queueWalk(const Row& npc);

  const QuestLogic& quests_;
  WorldFeature& world_;
  const Travel travel_;
  Sprite* icon_;
};

}  // namespace zumel
