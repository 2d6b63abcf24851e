/*
 * Places the single arrow in two ways. A tutorial step arrives as an event, must be due, replaces
 * the arrow that stands and is reported to the server. A hint, raised by idling, leaving a battle
 * or the dungeon screen's events, gives way to an arrow that is already there.
 */
#include "client/guide/GuideLogic.h"

#include <cmath>

#include "client/core/EventNames.h"
#include "client/core/Layers.h"
#include "client/dungeon/EventNames.h"
#include "client/guide/GuideArrow.h"
#include "client/guide/GuideSteps.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "net/rpc/Guide.h"
#include "rules/QuestLogic.h"

namespace zumel {
namespace {

constexpr int lastBeginnerLevel = 30;
constexpr double idleSeconds = 3;
constexpr std::string_view weaponType = "1";

Point positionOf(const Row& step) { return {step.number("x"), step.number("y")}; }

}  // namespace

GuideLogic::GuideLogic(Core& core) : Module(core) {
  watch(EventConfig::GuideArrowShow, [this](const Event& step) { showArrow(step.value); });
  watch(EventConfig::GuideArrowHide, [this] { hideArrow(); });
  watch(EventConfig::DungeonArrowShow, [this] { showDungeonArrow(); });
  watch(EventConfig::RaidArrowShow, [this] { showRaidArrow(); });
  keep(core.layers.battleExited.connect([this] { questTraceTick(); }));
}

void GuideLogic::hideArrow() { arrow_.remove(); }

void GuideLogic::showQuestTraceArrow() {
  // Level 30 itself still gets the hint.
  if (player().level() > lastBeginnerLevel) return;
  hideGuide();
  // A wait that is running goes on, so repeated walk orders do not put the hint off.
  if (idleTimer_.active()) return;
  idleTimer_ = core().engine.scheduler().after(idleSeconds, [this] { questTraceTick(); });
}

void GuideLogic::questTraceTick() {
  showHint(GuideConfig::questTrace, "QuestTrace.questButton");
  // Also called from outside the timer, as after a battle; the wait must then end, or it would
  // point a second time.
  idleTimer_.cancel();
}

void GuideLogic::showDungeonArrow() {
  showHint(GuideConfig::dungeon_enter1, "DungeonPanel.enterBtn");
}

void GuideLogic::showRaidArrow() { showHint(GuideConfig::dungeon_enter1, "DungeonPanel.raidBtn"); }

Node* GuideLogic::findTarget(const Anchors& anchors, const Row& step) {
  const std::string& type = step.text("tarType");
  // Most kinds of target are looked up as "tar1.tar2"; a cell is found by "tar3" within that,
  // while a panel needs "tar1" alone.
  const std::string member = step.text("tar1") + '.' + step.text("tar2");
  if (type == "button" || type == "menuItem") return anchors.find(member);
  if (type == "cell") return anchors.find(member, step.text("tar3"));
  if (type == "panel") return anchors.find(step.text("tar1"));
  if (type == "closeBtn") return anchors.find(member + ".closeBtn");
  if (type == "petExchangeBtn") return anchors.find(member + '.' + step.text("tar3"));
  if (type == "bag") return anchors.find("CharPanel");
  return nullptr;
}

void GuideLogic::showArrow(const Key& stepId) {
  const Row* step = templates().find("Guide", stepId);
  if (!step || !isDue(*step)) return;
  // The old arrow goes before the new target is looked up, so a step that is due but has no target
  // leaves none.
  hideArrow();
  Node* target = findTarget(core().anchors, *step);
  if (!target) return;
  if (step->text("tarType") == "bag") {
    bagArrowShow(*step, *target);
  } else {
    arrow_ = target->add<GuideArrow>(*step, positionOf(*step));
  }
  // Reached only with a target found, so a step whose screen is not built is not reported.
  request(RPC::guide, step->id());
}

bool GuideLogic::isDue(const Row& step) const {
  const auto done = player().get("b_guide", step.text("type"))["index"].toNumber();
  // Progress is one index for each type: with 3 done, steps up to 3 are over and 4 may come.
  // Without a saved index, only the quest condition counts.
  if (done && step.number("index") <= *done) return false;
  return !step.has("questDep") ||
         QuestLogic(templates(), core().scripts, player()).isRealAccepted(step.text("questDep"));
}

// Of several weapons the best, since that is the one to put on. The bag's cells stand in rows of
// four, 90 px apart.
void GuideLogic::bagArrowShow(const Row& step, Node& charPanel) {
  int slot = 0, bestQuality = -1;
  for (const auto& [key, item] : player().get("b_bag").map()) {
    const Row* equip = templates().find("Equip", item["id"]);
    if (!equip || equip->text("type") != weaponType) continue;
    const Row* row = templates().get("Item", item["id"]);
    // Among equals the first one met stays. Starting from -1 lets a weapon of quality 0 count.
    if (!row || row->integer("color") <= bestQuality) continue;
    slot = Value(key).integer();
    bestQuality = row->integer("color");
  }
  const double line = std::floor((slot - 1) / 4.0);
  arrow_ =
      charPanel.add<GuideArrow>(step, Point{-15 + 90 * (slot - 1 - 4 * line), 167 - 90 * line});
}

void GuideLogic::showHint(GuideStep step, std::string_view anchor) {
  Node* target = core().anchors.find(anchor);
  // An arrow waiting on a closed screen counts too, and holds hints back until it is removed.
  if (arrow_ || !target) return;
  if (const Row* row = templates().get("Guide", step.id)) {
    arrow_ = target->add<GuideArrow>(*row, positionOf(*row));
  }
}

}  // namespace zumel
