/*
 * Registers the dungeon screens and connects them to menu handlers, script functions and a server
 * message. The ways in differ in what they open: a menu entry or "dungeonSet" leads to a set,
 * "dungeon" to a set and then one dungeon in it, and a route to the dungeon alone once the
 * character is reached. The screens are reached by name through the registry, so they are built
 * only when one of these ways is first used.
 */
#include "client/dungeon/DungeonFeature.h"

#include "client/dungeon/DungeonPanel.h"
#include "client/dungeon/DungeonSeriesPanel.h"
#include "client/dungeon/EventNames.h"
#include "client/dungeon/GuideSteps.h"
#include "client/quest/QuestTrace.h"
#include "net/rpc/Battle.h"

namespace zumel {
namespace {

constexpr const char* heroSet = "10";
constexpr const char* devilSet = "13";

}  // namespace

DungeonFeature::DungeonFeature(Core& core, QuestTrace& trace, TooltipManager& tooltips)
    : Module(core) {
  core.screens.add<DungeonSeriesPanel>("DungeonSeriesPanel");
  core.screens.add<DungeonPanel>("DungeonPanel", tooltips);

  const auto addSetMenu = [&](const char* handler, const char* set, GuideStep step) {
    // The stored handler outlives this constructor, so it copies the set and the step; only the
    // outer helper may capture everything by reference.
    core.menuHandlers.add(handler, [this, &core, set, step] {
      core.screens.open("DungeonSeriesPanel", set);
      showGuide(step);
    });
  };
  addSetMenu("openHero", heroSet, GuideConfig::heroDungeon1);
  addSetMenu("openDevil", devilSet, GuideConfig::devilDungeon1);

  core.panelScript.add("dungeon", [this](const ScriptCall& call) { openDungeon(call[1]); });
  core.panelScript.add("dungeonSet", [&core](const ScriptCall& call) {
    core.screens.open("DungeonSeriesPanel", call[1]);
  });

  // (dungeon id, id of the character at whom it is entered)
  const auto addRoute = [&](const char* function, EventConfig::Name arrow) {
    core.scripts.defineAction(function, [&core, &trace, arrow](const ScriptCall& call) {
      // The arrow event goes out whatever the trace answers, but the screen is left to the trace
      // to open, and only if traceNpc() returned true. The dungeon's id is copied because the
      // script call may be over by then.
      const bool here = trace.traceNpc(call[1]);
      core.events.dispatch(arrow);
      if (here) trace.then([&core, id = call[0]] { core.screens.open("DungeonPanel", id); });
    });
  };
  addRoute("Route:dungeon", EventConfig::DungeonArrowShow);
  addRoute("Route:raid", EventConfig::RaidArrowShow);

  // Closing by name does nothing for a screen that is not open, so neither needs a check here.
  handle(RPC::onPrepareEnterBattle, [&core] {
    core.screens.close("DungeonPanel");
    core.screens.close("DungeonSeriesPanel");
  });
}

void DungeonFeature::openDungeon(const Value& dungeonId) const {
  const Row* dungeon = templates().get("Dungeon", dungeonId);
  if (!dungeon) return;
  // The set opens first and the dungeon after it, which puts the dungeon's panel above the set it
  // belongs to. An unknown id has already returned, with nothing opened and no arrow shown.
  core().screens.open("DungeonSeriesPanel", dungeon->text("set"));
  core().screens.open("DungeonPanel", dungeonId);
  core().events.dispatch(EventConfig::DungeonArrowShow);
}

}  // namespace zumel
