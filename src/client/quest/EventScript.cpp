/*
 * Runs the scripts that quests carry for being accepted and submitted, as their entries in b_quest
 * come and go. The script actions are defined first, because the scripts run at the end of the
 * constructor for quests already accepted may call them.
 */
#include "client/quest/EventScript.h"

#include "client/core/EventNames.h"
#include "client/world/NpcLogic.h"

namespace zumel {

EventScript::EventScript(Core& core, const QuestLogic& quests, NpcLogic& npcs) : Module(core) {
  const auto keyOf = [](const ScriptCall& call) {
    return std::tuple(call[0].text(), call.env.subject, call.env.detail);
  };
  core.scripts.defineAction("Event:add", [this, &core, &npcs, keyOf](const ScriptCall& call) {
    if (call[1] != "npcStatus") return;
    // A script that runs again under the same key replaces its listener and does not add a second
    // one.
    listeners_[keyOf(call)] = core.events.add(call[0].text(), [&npcs] { npcs.refresh(); });
  });
  core.scripts.defineAction(
      "Event:remove", [this, keyOf](const ScriptCall& call) { listeners_.erase(keyOf(call)); });

  watch(EventConfig::b_quest, [this, &quests](const Event& change) {
    if (change.slot.empty()) return;
    const bool gone = change.value.isNull();
    // A removed entry has no new value, so its index is read from the old one.
    const int index = (gone ? change.old : change.value)["index"].integer();
    run(quests.getSetQuest(change.slot, index), gone ? "submitEvent" : "acceptEvent");
  });
  for (const Id& id : quests.getQuestsAccepted()) run(templates().get("Quest", id), "acceptEvent");
}

void EventScript::run(const Row* quest, std::string_view column) const {
  if (quest && quest->has(column)) {
    core().scripts.exec(quest->text(column), {player(), "Quest", quest->id()});
  }
}

}  // namespace zumel
