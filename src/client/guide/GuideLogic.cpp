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
#include "ui/CellContainer.h"
#include "ui/Clearance.h"

namespace zumel {
namespace {

constexpr int lastBeginnerLevel = 30;
constexpr double idleSeconds = 3;
constexpr double coverCheckSeconds = 0.1;
constexpr std::string_view weaponType = "1";

Point positionOf(const Row& step) { return {step.number("x"), step.number("y")}; }

}  // namespace

GuideLogic::GuideLogic(Core& core) : Module(core) {
  watch(EventConfig::GuideArrowShow, [this](const Event& step) { showArrow(step.value); });
  watch(EventConfig::GuideArrowHide, [this] { arrow_.remove(); });
  watch(EventConfig::DungeonArrowShow,
        [this] { showHint(GuideConfig::dungeon_enter1, "DungeonPanel.enterBtn"); });
  watch(EventConfig::RaidArrowShow,
        [this] { showHint(GuideConfig::dungeon_enter1, "DungeonPanel.raidBtn"); });
  keep(core.layers.battleExited.connect([this] { questTraceTick(); }));
  // Prompts that waited under a screen may be tapped after the quest change whose trace they held
  // back, and nothing would point the way on.
  watch(EventConfig::PromptsGone, [this] { questTraceTick(); });
  every(coverCheckSeconds, [this] { keepClear(); });
}

void GuideLogic::keepClear() {
  GuideArrow* arrow = arrow_.get();
  if (!arrow || !arrow->parent()) return;
  hideUnderScreens(*arrow);
  if (arrow->visible()) keepButtonsClear(*arrow);
}

// An arrow at something of the main screen, the quest button above all, would stand over whatever
// a screen opened above it shows there: its close button, its tabs, its own buttons. It waits
// hidden until the screens have gone. An arrow within a screen stays, as the tutorial leads there.
void GuideLogic::hideUnderScreens(GuideArrow& arrow) const {
  bool screenOpen = false, onMainScreen = false;
  for (const auto& open : core().panels.openList()) screenOpen |= open && open->shown();
  for (const Node* node = arrow.parent(); node; node = node->parent()) {
    for (const auto& open : core().panels.openList()) {
      if (node == open.get()) return arrow.setVisible(true);
    }
    // Prompts and the like stand above the screens.
    onMainScreen |= node == core().mainView.get();
  }
  arrow.setVisible(!(screenOpen && onMainScreen));
}

// An arrow at a button would hide those beside it, the tabs beside a tab, the cells beside a cell
// or what stands left of a close button; it moves to the nearest side of its target where it hides
// none. An arrow at a spot of a screen stays where its row puts it.
void GuideLogic::keepButtonsClear(GuideArrow& arrow) const {
  Node* target = arrow.parent();
  if (dynamic_cast<const StackedPanel*>(target)) return;
  const Node* within = nullptr;
  for (const Node* node = target; node && !within; node = node->parent()) {
    if (dynamic_cast<const StackedPanel*>(node) || node == core().mainView.get()) within = node;
  }
  // A screen that pops in is not yet where it will stand.
  if (!within || within->scaleX() != 1) return;
  // What the target covers, and what stands around it, without the arrow.
  arrow.setVisible(false);
  const Rect around = stageBounds(*target);
  auto avoid = tappables(*within, target);
  // The cells of a grid are tapped through the grid, and are no buttons of their own.
  if (dynamic_cast<const SlotCell*>(target)) {
    for (const auto& cell : target->parent()->children()) {
      if (cell.get() != target && dynamic_cast<const SlotCell*>(cell.get())) {
        avoid.others.push_back(stageBounds(*cell));
      }
    }
  }
  arrow.setVisible(true);
  arrow.standAt(arrow.clearPlace(around, avoid, winSize()));
}

void GuideLogic::showQuestTraceArrow() {
  if (player().level() > lastBeginnerLevel) return;
  hideGuide();
  if (idleTimer_.active()) return;
  idleTimer_ = core().engine.scheduler().after(idleSeconds, [this] { questTraceTick(); });
}

void GuideLogic::questTraceTick() {
  showHint(GuideConfig::questTrace, "QuestTrace.questButton");
  idleTimer_.cancel();
}

Node* GuideLogic::findTarget(const Anchors& anchors, const Row& step) {
  const std::string& type = step.text("tarType");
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
  arrow_.remove();
  Node* target = findTarget(core().anchors, *step);
  if (!target) return;
  const bool inBag = step->text("tarType") == "bag";
  arrow_ = target->add<GuideArrow>(*step, inBag ? weaponCellPosition() : positionOf(*step));
  keepClear();
  request(RPC::guide, step->id());
}

bool GuideLogic::isDue(const Row& step) const {
  const auto done = player().get("b_guide", step.text("type"))["index"].toNumber();
  if (done && step.number("index") <= *done) return false;
  return !step.has("questDep") ||
         QuestLogic(templates(), core().scripts, player()).isRealAccepted(step.text("questDep"));
}

void GuideLogic::showHint(GuideStep step, std::string_view anchor) {
  Node* target = core().anchors.find(anchor);
  if (arrow_ || !target) return;
  if (const Row* row = templates().get("Guide", step.id)) {
    arrow_ = target->add<GuideArrow>(*row, positionOf(*row));
    keepClear();
  }
}

// Of several weapons the best, since that is the one to put on.
Point GuideLogic::weaponCellPosition() const {
  int slot = 0, bestQuality = -1;
  for (const auto& [key, item] : player().get("b_bag").map()) {
    const Row* equip = templates().find("Equip", item["id"]);
    if (!equip || equip->text("type") != weaponType) continue;
    const Row* row = templates().get("Item", item["id"]);
    if (!row || row->integer("color") <= bestQuality) continue;
    slot = Value(key).integer();
    bestQuality = row->integer("color");
  }
  const double line = std::floor((slot - 1) / 4.0);
  return {-15 + 90 * (slot - 1 - 4 * line), 167 - 90 * line};
}

}  // namespace zumel
