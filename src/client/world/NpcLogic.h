// What non-player characters have for the player: their quests, as the rows of the dialogue and the
// marker over their heads, and what a click on them does.
#pragma once

#include "client/core/Module.h"
#include "client/world/NPC.h"
#include "rules/QuestLogic.h"

namespace zumel {

class NPCManager;

struct QuestEntry {
  Id id;
  std::string text;
  QuestConfig::State state = QuestConfig::State::Acceptable;
};

class NpcLogic : public Module {
 public:
  NpcLogic(Core& core, NPCManager& npcs);

  // Runs the character's click script.
  void onTouch(const Id& npcId) const;

  // Working these out runs the quests' conditions, so they are kept until something changes.
  const std::vector<QuestEntry>& getNpcPanelData(const Id& npcId);
  std::optional<QuestConfig::State> getNpcQuestStatus(const Id& npcId);
  // Works out anew the entries and markers of the current map.
  void refresh();

  // A quest was taken, advanced or handed in, with the story to tell of it, or "".
  Signal<const Id&> questUpdated;

 private:
  std::vector<QuestEntry> buildEntries(const Id& npcId) const;
  void refresh(const Id& npcId);
  void onQuestChange(const Event& change);

  NPCManager& npcs_;
  QuestLogic quests_;
  IdMap<std::vector<QuestEntry>> panelDataList_;
};

}  // namespace zumel
