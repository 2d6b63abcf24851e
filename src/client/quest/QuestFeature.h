// Quests: the dialogue, the log, the daily quests, the trace, and the world map that it leads over.
#pragma once

#include "client/quest/EventScript.h"
#include "client/quest/QuestTrace.h"

namespace zumel {

class TooltipManager;

class QuestFeature : public Module {
 public:
  QuestFeature(Core& core, WorldFeature& world, TooltipManager& tooltips);

  const QuestLogic logic;
  QuestTrace trace;

 private:
  void onQuestUpdate(const Id& storyId);

  EventScript events_;
};

}  // namespace zumel
