#include "client/dungeon/DungeonFeature.h"

#include "client/core/MessageService.h"
#include "client/dungeon/DungeonPanel.h"
#include "client/dungeon/DungeonSeriesPanel.h"
#include "client/quest/QuestTrace.h"

namespace zumel {
namespace {

constexpr const char* heroSet = "10";
constexpr const char* devilSet = "13";

}  // namespace

DungeonFeature::DungeonFeature(Core& core, QuestTrace& trace, TooltipManager& tooltips)
    : Module(core) {
  core.screens.add<DungeonSeriesPanel>("DungeonSeriesPanel");
  core.screens.add<DungeonPanel>("DungeonPanel", tooltips);

  const auto addSetMenu = [&](const char* handler, const char* set, GuideConfig step) {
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
      const bool here = trace.traceNpc(call[1]);
      core.events.dispatch(arrow);
      if (here) trace.then([&core, id = call[0]] { core.screens.open("DungeonPanel", id); });
    });
  };
  addRoute("Route:dungeon", EventConfig::DungeonArrowShow);
  addRoute("Route:raid", EventConfig::RaidArrowShow);

  handle("onDungeonRaid", [this](const Value::List& gains) { onDungeonRaid(gains); });
  handle("onPrepareEnterBattle", [&core] {
    core.screens.close("DungeonPanel");
    core.screens.close("DungeonSeriesPanel");
  });
}

void DungeonFeature::openDungeon(const Value& dungeonId) const {
  const Row* dungeon = templates().get("Dungeon", dungeonId);
  if (!dungeon) return;
  core().screens.open("DungeonSeriesPanel", dungeon->text("set"));
  core().screens.open("DungeonPanel", dungeonId);
  core().events.dispatch(EventConfig::DungeonArrowShow);
}

void DungeonFeature::onDungeonRaid(const Value::List& gains) const {
  std::string text = "获得", separator;
  const auto append = [&](const std::string& gain, const char* after) {
    text += std::exchange(separator, after) + gain;
  };
  for (const Value& gain : gains) {
    if (gain["type"] == "gold") append("金钱" + gain["value"].text(), "，");
    if (gain["type"] == "exp") append("经验" + gain["value"].text(), "，");
    if (const Row* item = gain["type"] == "item" ? templates().get("Item", gain["id"]) : nullptr) {
      append(item->text("name") + 'X' + gain["num"].text(), ",");
    }
  }
  core().messages.showMessage(text);
}

}  // namespace zumel
