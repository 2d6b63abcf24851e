/*
 * Turns the state of a quest into steps that the player's character carries out. trace() picks the
 * next quest, traceQuest() chooses the branch, and the branch either runs one of the quest's
 * scripts or has traceNpc() queue a walk to a character. The steps go into the world's action
 * queue, which then() sets running. The button's icon follows along, showing the character or the
 * quest that is being traced.
 */
#include "client/quest/QuestTrace.h"

#include <algorithm>

#include "client/quest/GuideSteps.h"
#include "client/world/WorldFeature.h"
#include "data/PathConfig.h"
#include "engine/Sprite.h"
#include "ui/Button.h"

namespace zumel {

QuestTrace::QuestTrace(Core& core, const QuestLogic& quests, WorldFeature& world, Travel travel)
    : Module(core), quests_(quests), world_(world), travel_(std::move(travel)) {
  const std::string picture = "res/icon/guide/quest" + PathConfig::iconFormat;
  auto& button = core.mainView->add<Button>(ButtonLook{picture, "", ""});
  button.onTap([this] { trace(); });
  // The button's middle lies half its size back from a point 5 beyond the window's corner, so its
  // edges reach 5 past the window.
  button.at(Point(winSize().width + 5, winSize().height + 5) - button.imageSize().center());
  icon_ = &button.add<Sprite>().at(-2, 4);
  core.anchors.add("QuestTrace", button);
  core.anchors.add("QuestTrace.questButton", button);

  // Only the icon is chosen here; no walk or script starts before trace() is called.
  if (const Row* quest = quests_.getNextQuest()) {
    if (!quests_.isAccepted(quest->id())) {
      setNpcIcon(quest->text("acceptNpc"));
    } else if (quests_.isSubmitable(quest->id())) {
      setNpcIcon(quest->text("submitNpc"));
    } else {
      setIcon(quest);
    }
  }
}

void QuestTrace::trace() {
  hideGuide();
  showGuide(GuideConfig::takeQuest);
  if (const Row* quest = quests_.getNextQuest()) traceQuest(*quest);
}

void QuestTrace::traceQuest(const Row& quest) {
  if (!quests_.isAccepted(quest.id())) return traceNotAccepted(quest.id());
  if (quests_.isSubmitable(quest.id())) return traceSubmit(quest.id());
  traceComplete(quest.id());
}

void QuestTrace::traceNotAccepted(const Key& questId) {
  const Row* quest = templates().get("Quest", questId);
  if (!quest) return;
  if (quests_.isAcceptable(quest->id())) {
    setNpcIcon(quest->text("acceptNpc"));
    traceNpc(quest->text("acceptNpc"));
  } else {
    // A quest has two scripts: this one while it cannot be taken yet, and "traceReq1" in
    // traceComplete() once it is under way. The icon stays as it was.
    runScript(quest->text("traceReq2"), quest->id());
  }
}

void QuestTrace::traceSubmit(const Key& questId) {
  const Row* quest = templates().get("Quest", questId);
  if (!quest) return;
  setNpcIcon(quest->text("submitNpc"));
  traceNpc(quest->text("submitNpc"));
}

void QuestTrace::traceComplete(const Key& questId) {
  const Row* quest = templates().get("Quest", questId);
  if (!quest) return;
  runScript(quest->text("traceReq1"), quest->id());
  setQuestIcon(quest->id());
}

bool QuestTrace::check() {
  core().screens.close("DungeonSeriesPanel");
  core().screens.close("DungeonPanel");
  return !core().prompts.any();
}

void QuestTrace::setNpcIcon(const Key& npcId) { setIcon(templates().get("Npc", npcId)); }

void QuestTrace::setQuestIcon(const Key& questId) { setIcon(templates().get("Quest", questId)); }

// A missing row or one without a "guideIcon" hides the picture, so that the icon of an earlier
// quest does not stay behind.
void QuestTrace::setIcon(const Row* npcOrQuest) {
  if (!npcOrQuest || !npcOrQuest->has("guideIcon")) return icon_->hideImage();
  icon_->setImage("res/icon/" + npcOrQuest->text("guideIcon") + PathConfig::iconFormat);
}

// The answer is true only when the click on the character itself has been queued. For one on
// another map it is false even though the journey has been queued.
bool QuestTrace::traceNpc(const Key& npcId) {
  const Row* npc = templates().get("Npc", npcId);
  if (!npc) return false;
  if (npc->text("mapId") == player().text("scene")) {
    if (!queueWalk(*npc)) return false;
    // The step keeps a pointer to the row, which has to stay valid until the walk is over.
    then([this, npc] { world_.npcLogic.onTouch(npc->id()); });
    return true;
  }

  // "Portal" is looked up by the player's present map and names the character to walk to before
  // leaving it.
  const Row* portalRow = templates().get("Portal", player().text("scene"));
  const Row* portal = portalRow ? templates().get("Npc", portalRow->text("npc")) : nullptr;
  if (!portal || !queueWalk(*portal)) return false;
  world_.actions.addAction(ChangeMapAction(travel_, npc->text("mapId")));
  // From map A to a character on map B, the queue holds the walk to A's portal, the change to B
  // and this step. The new trace then finds the character on the player's own map and takes the
  // branch above. It starts over from the next quest and its state at that time, not from npcId.
  then([this] { trace(); });
  return false;
}

// Characters stand a little behind the ground on which the player can walk.
bool QuestTrace::queueWalk(const Row& npc) {
  const Row* map = templates().get("Map", player().text("scene"));
  if (!map) return false;
  // The walk ends no higher than the map's "top": with a top of 280, a character at 320 is
  // approached at 280, and one at 200 at 200.
  const Point target{npc.number("xpos"), std::min(npc.number("ypos"), map->number("top"))};
  world_.actions.addAction(RouteAction(world_.scene, target));
  return true;
}

// queueWalk() only adds its step; runAction() is called here, so a walk needs a then() after it.
void QuestTrace::then(std::function<void()> step) {
  world_.actions.addAction(FunctionAction(std::move(step)));
  world_.actions.runAction();
}

}  // namespace zumel
