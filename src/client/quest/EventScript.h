// The scripts that run when a quest comes or goes, and the listeners that they may set up: with
// "Event:add(b_equip, npcStatus)" a quest keeps the markers over people's heads current.
#pragma once

#include <tuple>

#include "client/core/Module.h"
#include "rules/QuestLogic.h"

namespace zumel {

class NpcLogic;

class EventScript : public Module {
 public:
  EventScript(Core& core, const QuestLogic& quests, NpcLogic& npcs);

 private:
  void run(const Row* quest, std::string_view column) const;

  // By the event's name and the two ids of the script's environment.
  std::map<std::tuple<std::string, Id, Id>, Subscription> listeners_;
};

}  // namespace zumel
