#include "players/Newcomer.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "client/core/Layers.h"
#include "client/core/Panel.h"
#include "client/guide/GuideArrow.h"
#include "client/pet/PopupPet.h"
#include "client/world/WorldFeature.h"
#include "clients/Fighter.h"
#include "engine/Text.h"
#include "rules/QuestLogic.h"

namespace zumel::test {
namespace {

constexpr int maxTurns = 1000, maxIdleTurns = 40;
// Long enough for the server to answer and for a story or a walk to have begun.
constexpr int wanderAfterIdleTurns = 3;

bool isInside(const Node& node, const Node& whole) {
  return &node == &whole || (node.parent() && isInside(*node.parent(), whole));
}

}  // namespace

void Newcomer::signUp(int job) {
  const char* createButton = "res/ui/create/create01.png";
  logIn(account, "secret");
  if (!waitUntil([&] { return findImage(createButton); })) {
    throw std::runtime_error("the creation screen does not come");
  }
  tapIf(findImage(fmt::format("res/ui/create/{}2.png", job)));  // Unless it is chosen already.
  tapImage(createButton);
  waitForTown();
}

testing::AssertionResult Newcomer::followUntil(const std::function<bool()>& arrived) {
  for (int turn = 0, idle = 0; turn < maxTurns && idle < maxIdleTurns; ++turn) {
    wait(turnSeconds);
    if (afterTurn) afterTurn();
    if (isOpen("WybqPanel")) break;  // It opens after a defeat.
    if (arrived()) return testing::AssertionSuccess();
    idle = act() ? 0 : idle + 1;
    if (idle == wanderAfterIdleTurns) wander();
  }
  return testing::AssertionFailure()
         << fmt::format("stuck at {} before {}", player().get("b_quest").describe(),
                        fmt::join(texts(), " | "));
}

testing::AssertionResult Newcomer::followLine(std::string_view line, int index) {
  return followUntil([&] { return player().get("b_guide", line)["index"].integer() >= index; });
}

bool Newcomer::wields(char quality) {
  return player().get("b_equip", 1)["id"].text().ends_with(quality);
}

bool Newcomer::isStoryOver() {
  const QuestLogic quests(core().content.templates, core().scripts, player());
  const int done = player().get("b_questLog", "main")["index"].integer();
  return !quests.getSetQuest("main", done + 1);
}

void Newcomer::claimFirstGoals() {
  tapAnchor("MainUI.goalBtn");
  for (const char* card : {"达到2级", "披挂上阵", "初战告捷", "技多不压身"}) {
    tapText(card);
    tapText("领取奖励");
    wait(0.2);
  }
  tapText("领取宝箱");
}

bool Newcomer::act() {
  if (Fighter fighter(*this); fighter.scene()) {
    ++fights;
    return fighter.play();
  }
  // A prompt that waits under a screen comes back once the screen has been dealt with.
  for (const std::string prompt : {"equip", "skill", "guideBack"}) {
    const Node* back = findImage("res/ui/guide/" + prompt + ".png");
    const auto onTop = [&] {
      for (const Node* node = back; node; node = node->parent()) {
        if (node->parent() == &core().layers.pop()) return true;
      }
      return false;
    };
    if (back && onTop() && tapIf(back)) return true;
  }
  if (tapIf(find<PopupPet>())) return true;  // A drawn pet, shown off.
  if (isOpen("StoryPanel")) {
    tap(Point{150, 150});  // Near its edge, since a dialogue may have opened over the strip.
    return true;
  }
  // The arrow that led to these is still there, under them.
  return leave("DailyQuestPanel") || leave("GoalPanel") || followArrow() || talk() ||
         leave("CharPanel");
}

// A lesson may end at a screen's close button. A beginner who then stands about takes a step, and
// the tutorial's hint points at the quests again a little later.
void Newcomer::wander() {
  for (const auto& open : core().panels.openList()) {
    if (open && open->shown()) return;
  }
  if (world().actions.busy() || find<GuideArrow>()) return;
  tap(world().scene.avatar().toStage()(Point{}));
}

bool Newcomer::followArrow() {
  const GuideArrow* arrow = find<GuideArrow>();
  if (!arrow) return false;
  const std::string& label = static_cast<const Text&>(*arrow->children().front()).text();
  if (!std::ranges::count(followed, label)) {
    followed.push_back(label);
    const std::string name = lesson.empty() ? "job" + player().text("job") : lesson;
    saveGallery(fmt::format("tutorial/{}-{:02}", name, followed.size()));
  }
  tap(arrow->toStage()({arrow->width() + 25, arrow->height() / 2}));
  return true;
}

// Of several quests on offer the first, which is the main line's.
bool Newcomer::talk() {
  const Panel& dialogue = *core().screens.find("NpcPanel");
  for (const char* wanted : {"领取奖励", "接受任务", "(可提交)", "(可接受)"}) {
    for (const Node* node : shownNodes()) {
      const auto* text = dynamic_cast<const Text*>(node);
      if (text && text->text() == wanted && isInside(*text, dialogue)) return tapIf(text);
    }
  }
  return false;
}

bool Newcomer::leave(const std::string& screen) {
  return isOpen(screen) && tapIf(core().anchors.find(screen + ".panel.closeBtn"));
}

bool Newcomer::tapIf(const Node* node) {
  if (node) tap(*node);
  return node;
}

bool Newcomer::isOpen(std::string_view screen) { return core().screens.isOpen(screen); }

}  // namespace zumel::test
