/*
 * Works out which quests a character offers, has under way or takes back, and turns them into
 * dialogue rows and one marker. The rows are built on first demand and kept for each character;
 * the marker is chosen from those same rows. A quest change renews only the characters that it
 * concerns, while a change of level renews those on the current map.
 */
#include "client/world/NpcLogic.h"

#include <algorithm>

#include "client/core/EventNames.h"
#include "client/world/NPCManager.h"

namespace zumel {

NpcLogic::NpcLogic(Core& core, NPCManager& npcs)
    : Module(core), npcs_(npcs), quests_(templates(), core.scripts, player()) {
  watch(EventConfig::b_quest, [this](const Event& change) { onQuestChange(change); });
  watch(EventConfig::level, [this] { refresh(); });
}

// What the click does, a dialogue, a dungeon or a shop, is the script's.
void NpcLogic::onTouch(const Id& npcId) const {
  if (const Row* npc = templates().get("Npc", npcId)) runScript(npc->text("clickScript"), npcId);
}

// The reference points into the kept rows, so a refresh of this character ends it.
const std::vector<QuestEntry>& NpcLogic::getNpcPanelData(const Id& npcId) {
  if (!panelDataList_.contains(npcId)) panelDataList_[npcId] = buildEntries(npcId);
  return panelDataList_[npcId];
}

std::vector<QuestEntry> NpcLogic::buildEntries(const Id& npcId) const {
  std::vector<QuestEntry> entries;
  const auto add = [&](const Id& questId, QuestConfig::State state) {
    const Row* quest = templates().get("Quest", questId);
    if (quest) entries.push_back({questId, quest->text("dsp"), state});
  };

  for (const Id& id : quests_.getNpcQuestsAcceptable(npcId))
    add(id, QuestConfig::State::Acceptable);

  const QuestLogic::Ids given = quests_.getNpcQuestsAccepted(npcId);
  const QuestLogic::Ids takenBack = quests_.getNpcQuestsSubmitable(npcId);
  // With a and b given here and b and c taken back here, the rows are a, b, c. Quest a stays
  // Accepted even when its conditions are met, because another character takes it back.
  const auto addAccepted = [&](const Id& id) {
    const bool ready = std::ranges::count(takenBack, id) && quests_.isSubmitable(id);
    add(id, ready ? QuestConfig::State::Submitable : QuestConfig::State::Accepted);
  };
  std::ranges::for_each(given, addAccepted);
  for (const Id& id : takenBack) {
    if (!std::ranges::count(given, id)) addAccepted(id);
  }

  // The main line's next quest is shown before it can be taken, but only by the character who will
  // give it.
  const Row* next = quests_.nextInLog(QuestLogic::mainLine);
  if (next && next->text("acceptNpc") == npcId && !quests_.isAcceptable(next->id())) {
    add(next->id(), QuestConfig::State::Unacceptable);
  }
  return entries;
}

std::optional<QuestConfig::State> NpcLogic::getNpcQuestStatus(const Id& npcId) {
  const std::vector<QuestEntry>& entries = getNpcPanelData(npcId);
  // min_element of an empty list would give an end iterator, which must not be dereferenced.
  if (entries.empty()) return std::nullopt;
  return std::ranges::min_element(
             entries, {},
             [](const QuestEntry& entry) { return QuestConfig::markerRank(entry.state); })
      ->state;
}

void NpcLogic::refresh() {
  for (const auto& npc : npcs_.list()) refresh(npc->id());
}

void NpcLogic::refresh(const Id& npcId) {
  // Erased first, or the status would come from the old rows. A character on another map has no
  // figure to mark and gets its rows when next asked for.
  panelDataList_.erase(npcId);
  if (NPC* npc = npcs_.get(npcId)) npc->refresh(getNpcQuestStatus(npcId));
}

void NpcLogic::onQuestChange(const Event& change) {
  if (change.slot.empty()) return;
  // A quest handed in leaves a null value, so its index has to come from the old one.
  const bool handedIn = change.value.isNull();
  const Row* quest =
      quests_.getSetQuest(change.slot, (handedIn ? change.old : change.value)["index"].integer());
  if (!quest) return;

  refresh(quest->text("acceptNpc"));
  refresh(quest->text("submitNpc"));
  if (const Row* next = handedIn ? quests_.next(*quest) : nullptr) refresh(next->text("acceptNpc"));
  // A line of another character may wait for this quest.
  if (handedIn) {
    for (const Row* follower : templates().getTemplateCondition("Quest", {{"pre", quest->id()}})) {
      refresh(follower->text("acceptNpc"));
    }
  }

  if (!quest->has(handedIn ? "submitNpc" : "acceptNpc")) return;
  const char* story = handedIn ? "submitDlg" : "acceptDlg";
  questUpdated(quest->has(story) ? quest->text(story) : "");
}

}  // namespace zumel
