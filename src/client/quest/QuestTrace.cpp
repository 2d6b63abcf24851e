#include "client/quest/QuestTrace.h"

#include <algorithm>
#include <ranges>

#include "client/core/Panel.h"
#include "client/quest/GuideSteps.h"
#include "client/story/StoryPanel.h"
#include "client/world/WorldFeature.h"
#include "data/PathConfig.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/Clearance.h"

namespace zumel {

QuestTrace::QuestTrace(Core& core, const QuestLogic& quests, WorldFeature& world, Travel travel)
    : Module(core), quests_(quests), world_(world), travel_(std::move(travel)) {
  const std::string picture = "res/icon/guide/quest" + PathConfig::iconFormat;
  auto& button = core.mainView->add<Button>(ButtonLook{picture, "", ""});
  button.onTap([this, &button] {
    closeScreensOver(button);
    // The walk opens them again where it leads to a dungeon. Left open, the dungeon's screen would
    // stay under its set's, which the walk's last step opens anew, and the set's cards would seem
    // to open nothing.
    closeDungeonScreens();
    trace();
  });
  button.at(Point(winSize().width + 5, winSize().height + 5) - button.imageSize().center());
  icon_ = &button.add<Sprite>().at(-2, 4);
  core.anchors.add("QuestTrace", button);
  core.anchors.add("QuestTrace.questButton", button);

  if (const Row* quest = quests_.getNextQuest()) {
    const auto npc = npcOf(*quest);
    setIcon(npc ? templates().get("Npc", *npc) : quest);
  }
}

void QuestTrace::trace() {
  // The story that is being told leads on by itself when it ends; a dialogue opened now would talk
  // over it.
  if (core().screens.get<StoryPanel>().isOpen()) return;
  hideGuide();
  showGuide(GuideConfig::takeQuest);
  if (const Row* quest = quests_.getNextQuest()) traceQuest(*quest);
}

// A screen that the main screen shows round, such as the week's gifts, leaves the button free to
// tap; the walk that the tap starts leaves it behind, and nothing of it should stand over the town
// on the way, in the dungeon that the walk may lead to, or after the fight there. Those opened
// after it go with it: they came from it, as a dungeon's screen from its set's, and the set,
// opened again by the walk, would stand over what was left of them.
void QuestTrace::closeScreensOver(const Node& button) {
  const Point at = stageBounds(button).center();
  std::vector<Panel*> over;
  for (const auto& open : core().panels.openList()) {
    auto* panel = dynamic_cast<Panel*>(open.get());
    if (!panel) continue;
    if (!over.empty() || (panel->shown() && panel->containsTouchLocation(at))) {
      over.push_back(panel);
    }
  }
  for (Panel* panel : over | std::views::reverse) panel->close();
}

void QuestTrace::traceQuest(const Row& quest) {
  if (!quests_.isAccepted(quest.id()) && !quests_.isAcceptable(quest.id())) {
    runScript(quest.text("traceReq2"), quest.id());
  } else if (const auto npc = npcOf(quest)) {
    setIcon(templates().get("Npc", *npc));
    traceNpc(*npc);
  } else {
    runScript(quest.text("traceReq1"), quest.id());
    setIcon(&quest);
  }
}

void QuestTrace::resume() {
  closeDungeonScreens();
  if (!core().prompts.any()) trace();
}

void QuestTrace::closeDungeonScreens() {
  core().screens.close("DungeonSeriesPanel");
  core().screens.close("DungeonPanel");
}

std::optional<Id> QuestTrace::npcOf(const Row& quest) const {
  if (!quests_.isAccepted(quest.id())) return quest.text("acceptNpc");
  if (quests_.isSubmitable(quest.id())) return quest.text("submitNpc");
  return std::nullopt;
}

void QuestTrace::setIcon(const Row* npcOrQuest) {
  if (!npcOrQuest || !npcOrQuest->has("guideIcon")) return icon_->hideImage();
  icon_->setImage("res/icon/" + npcOrQuest->text("guideIcon") + PathConfig::iconFormat);
}

bool QuestTrace::traceNpc(const Key& npcId) {
  const Row* npc = templates().get("Npc", npcId);
  if (!npc) return false;
  if (npc->text("mapId") == player().text("scene")) {
    if (!queueWalk(*npc)) return false;
    then([this, npc] { world_.npcLogic.onTouch(npc->id()); });
    return true;
  }

  const Row* portalRow = templates().get("Portal", player().text("scene"));
  const Row* portal = portalRow ? templates().get("Npc", portalRow->text("npc")) : nullptr;
  if (!portal || !queueWalk(*portal)) return false;
  world_.actions.addAction(ChangeMapAction(travel_, npc->text("mapId")));
  then([this] { trace(); });
  return false;
}

// Characters stand a little behind the ground on which the player can walk.
bool QuestTrace::queueWalk(const Row& npc) {
  const Row* map = templates().get("Map", player().text("scene"));
  if (!map) return false;
  const Point target{npc.number("xpos"), std::min(npc.number("ypos"), map->number("top"))};
  world_.actions.addAction(RouteAction(world_.scene, target));
  return true;
}

void QuestTrace::then(std::function<void()> step) {
  world_.actions.addAction(FunctionAction(std::move(step)));
  world_.actions.runAction();
}

}  // namespace zumel
