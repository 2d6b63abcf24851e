/*
 * Ties the quest screens, the trace and the story together. The constructor registers the screens
 * and the menu entries and script commands that open them, and hands the trace a way to travel by
 * the world map. After that, the questUpdated signal drives it: the dialogue closes, a story plays
 * if one is named, and then the trace goes on.
 */
#include "client/quest/QuestFeature.h"

#include "client/quest/DailyQuestPanel.h"
#include "client/quest/MissionPanel.h"
#include "client/quest/NpcPanel.h"
#include "client/quest/WorldPanel.h"
#include "client/story/StoryPanel.h"
#include "client/world/WorldFeature.h"

namespace zumel {

// trace and events_ are built with a reference to logic, so logic has to stay declared before
// them.
QuestFeature::QuestFeature(Core& core, WorldFeature& world, TooltipManager& tooltips)
    : Module(core),
      logic(templates(), core.scripts, player()),
      trace(core, logic, world,
            [&core](const Id& mapId, WorldPanel::Callback report) {
              auto& worldMap = core.screens.get<WorldPanel>();
              worldMap.open();
              worldMap.changeScene(mapId, std::move(report));
            }),
      events_(core, logic, world.npcLogic) {
  Screens& screens = core.screens;
  screens.add<NpcPanel>("NpcPanel", logic, world.npcLogic, tooltips);
  screens.add<MissionPanel>("MissionPanel", logic, trace);
  screens.add<DailyQuestPanel>("DailyQuestPanel", logic);
  screens.add<WorldPanel>("WorldPanel");

  core.menuHandlers.add("openMissionPanel", [&] { screens.open("MissionPanel"); });
  core.panelScript.add("worldmap", [&](const ScriptCall&) { screens.open("WorldPanel"); });
  core.panelScript.add("dailyQuest", [&](const ScriptCall&) { screens.open("DailyQuestPanel"); });
  core.panelScript.add("npc",
                       [&](const ScriptCall& call) { screens.open("NpcPanel", call.env.subject); });

  keep(world.npcLogic.questUpdated.connect([this](const Id& story) { onQuestUpdate(story); }));
  // WorldPanel does not close itself when its figure arrives; this signal closes it once the map
  // changes.
  keep(world.scene.changingMap.connect([&] { screens.close("WorldPanel"); }));
}

// A named story plays first, and the handler runs again when it has ended, so that the trace does
// not walk off during the story. Without a story the trace goes on at once, if check() allows it.
void QuestFeature::onQuestUpdate(const Id& storyId) {
  core().screens.close("NpcPanel");
  if (storyId.empty()) {
    if (trace.check()) trace.trace();
    return;
  }
  core().screens.get<StoryPanel>().play(storyId, [this] { onQuestUpdate(""); });
}

}  // namespace zumel
