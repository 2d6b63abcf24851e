// The dungeon screens, the ways that lead to them, and the server's word on a quick clear.
#pragma once

#include "client/dungeon/DungeonService.h"

namespace zumel {

class QuestTrace;
class TooltipManager;

class DungeonFeature : public Module {
 public:
  DungeonFeature(Core& core, QuestTrace& trace, TooltipManager& tooltips);

 private:
  void openDungeon(const Value& dungeonId) const;

  DungeonService service_{core()};
};

}  // namespace zumel
