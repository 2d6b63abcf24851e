#include "client/dungeon/DungeonFeature.h"

#include "base/NumberText.h"
#include "client/core/MessageService.h"
#include "client/dungeon/DungeonPanel.h"
#include "client/dungeon/DungeonSeriesPanel.h"
#include "client/dungeon/EventNames.h"
#include "client/dungeon/GuideSteps.h"
#include "client/quest/QuestTrace.h"
#include "net/rpc/Battle.h"
#include "net/rpc/Dungeon.h"
#include "ui/Currency.h"
#include "ui/Rewards.h"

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

  handle(RPC::onDungeonRaid, [this](const Value::List& gains) { onDungeonRaid(gains); });
  handle(RPC::onPrepareEnterBattle, [&core] {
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
  // This toast calls gold "金钱", where every other text says "金币".
  for (const Reward& gain : readRewards(gains)) {
    if (gain.currency == "gold") append("金钱" + numberText(gain.amount), "，");
    if (gain.currency == "exp") append(currencyName("exp") + numberText(gain.amount), "，");
    if (const Row* item = gain.isItem() ? templates().get("Item", gain.item) : nullptr) {
      append(item->text("name") + 'X' + numberText(gain.amount), ",");
    }
  }
  core().messages.showMessage(text);
}

}  // namespace zumel
