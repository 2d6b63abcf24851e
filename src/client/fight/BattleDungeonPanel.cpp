/*
 * Lays out the result of a dungeon battle while it is still off the screen, then slides it in and
 * plays the rest as one timed sequence. With ratings, reveal stamps the stars and then the title;
 * without them the "fail" title is there from the start. Both ways end in invite, the one place
 * that lets the player leave.
 */
#include "client/fight/BattleDungeonPanel.h"

#include "client/item/ItemCells.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TouchLayer.h"
#include "ui/Column.h"
#include "ui/ContinueKey.h"
#include "ui/Pictures.h"
#include "ui/Rewards.h"
#include "ui/ValueRows.h"

namespace zumel {
namespace {

constexpr double slideSeconds = 1;
constexpr double beatSeconds = 0.15;
constexpr int starsInRow = 3;

// The node lands from three times its size. That takes 0.3 seconds, two beats, so the next star
// may start before this one has settled.
void stamp(Node& node) {
  node.setScale(3);
  node.run(scaleTo(0.3, 1));
}

}  // namespace

BattleDungeonPanel::BattleDungeonPanel(Core& core, TooltipManager& tooltips,
                                       const Value::List& rewards, std::optional<Ratings> ratings,
                                       std::function<void()> leave)
    : NodeOf(core.engine), Module(core), leave_(std::move(leave)) {
  add<Sprite>(uiPicture("battle", "dback"));
  add<Sprite>(uiPicture("battle", ratings ? "wp" : "lp")).at(205, 10);
  showRewards(rewards, tooltips);

  // The panel starts a full screen width to the right of its resting place. The sequences below
  // open with a delay of slideSeconds, so nothing is stamped before it has arrived.
  at(winSize().width * 2, winSize().height / 2);
  run(moveTo(slideSeconds, winSize().center(), easeOut(0.25)));
  if (ratings) {
    reveal(*ratings);
  } else {
    addTitle("fail");
    run(sequence({delay(slideSeconds), call([this] { invite(); })}));
  }
}

void BattleDungeonPanel::showRewards(const Value::List& rewards, TooltipManager& tooltips) {
  const RowStyle amount{.fontSize = 24, .value = ColorConfig::prize};
  auto& gold = add<CaptionValue>("金币 : ", amount).at(-304, -48);
  auto& exp = add<CaptionValue>("经验 : ", amount).at(-128, -48);

  std::vector<Reward> items;
  for (const Reward& reward : readRewards(rewards)) {
    // A second entry of the same currency would replace the first, not add to it.
    if (reward.currency == "gold") gold.setValue(reward.amount);
    if (reward.currency == "exp") exp.setValue(reward.amount);
    if (reward.isItem()) items.push_back(reward);
  }
  auto& drops = add<RewardStrip>(rewardSlots(tooltips), framedSlots(4)).at(-304, -160);
  drops.setTouchEnabled(false);
  drops.setRewards(items);
}

// Every place for a star has its beat, whether or not the star was earned.
void BattleDungeonPanel::reveal(Ratings ratings) {
  // The steps run on one clock. The slide takes 1 second and the nine places 9 x 0.15 = 1.35, so
  // the title falls at 2.35 seconds and invite follows at 2.5, whatever the ratings.
  std::vector<Action> steps{delay(slideSeconds)};
  constexpr Column rows{{-120, 145}, 62};
  for (int row = 0; const int earned : {ratings.time, ratings.hp, ratings.total()}) {
    const Across stars{rows.row(row), 60};
    for (int column = 0; column < starsInRow; ++column) {
      steps.push_back(delay(beatSeconds));
      const Point place = stars.place(column);
      if (column < earned) {
        steps.push_back(
            call([this, place] { stamp(add<Sprite>(uiPicture("battle", "s")).at(place)); }));
      }
    }
    ++row;
  }
  steps.push_back(
      call([this, ratings] { stamp(addTitle("c" + std::to_string(ratings.total()))); }));
  steps.push_back(delay(beatSeconds));
  steps.push_back(call([this] { invite(); }));
  run(sequence(std::move(steps)));
}

Node& BattleDungeonPanel::addTitle(const std::string& name) {
  return add<Sprite>(uiPicture("battle", name)).at(0, 236);
}

void BattleDungeonPanel::invite() {
  add<Label>(24, "点击屏幕继续").at(0, -197);
  add<TouchLayer>(defaultPriority, [leave = leave_](const Touch& touch) {
    // Only a new touch counts; lifting a finger that was already down does not leave.
    if (touch.phase == Touch::Phase::Began) leave();
    return true;
  });
  keep(onContinueKeyAfterFight(engine(), leave_));
}

}  // namespace zumel
