/*
 * Draws the daily score as a bar with a box at each threshold, and asks the server to open the
 * next one. The thresholds and pictures come from one "DailyScore" row, the progress from two of
 * the player's fields. A change of either field redraws boxes and bar through reset().
 */
#include "client/quest/QuestScoreComp.h"

#include "client/quest/EventNames.h"
#include "data/PathConfig.h"
#include "engine/Sprite.h"
#include "net/rpc/Quest.h"
#include "ui/NumberLabel.h"
#include "ui/ProgressBar.h"
#include "ui/UIConfig.h"

namespace zumel {
namespace {

constexpr double barWidth = 610;

}  // namespace

QuestScoreComp::QuestScoreComp(Core& core)
    : NodeOf(core.engine), Module(core), boxes_(templates().get("DailyScore", "drop")) {
  progressBar_ =
      &add<ProgressBar>(skin("rideProgress"), skin("loadingProgressBack2"), 14, barWidth);
  // Without the row nothing is watched, so reset(), which reads boxes_, is not run from here.
  if (!boxes_) return;

  // The last threshold is the full bar: with "num" at 5, "score5" is read.
  maxScore_ = boxes_->number("score" + boxes_->text("num"));
  for (int box = 1; box <= boxes_->integer("num"); ++box) {
    const std::string column = "score" + std::to_string(box);
    const std::string& score = boxes_->text(column);
    // The bar's middle is at 0, hence the half taken off: of a maximum of 100, a threshold of 50
    // lands at 0, 25 at -152.5 and 100 at 305.
    const double x = barWidth * (boxes_->number(column) / maxScore_ - 0.5);
    boxList_.push_back(&add<Sprite>().at(x, 0));
    add<NumberLabel>(Digits::score).at(x - 25, -20).setText(score);
    add<Sprite>("res/ui/mission/score.png").at(x + Digits::score.advance * score.size() - 10, -20);
  }

  watch(EventConfig::questOpen, [this] { reset(); });
  watch("questScore", [this] { reset(); });
  reset();
}

void QuestScoreComp::reset() {
  for (int box = 0; Sprite * sprite : boxList_) {
    // With two boxes opened, boxes 1 and 2 take their "open" pictures and box 3 onwards the "box"
    // ones.
    const char* state = ++box <= player().integer("questOpen") ? "open" : "box";
    sprite->setImage("res/icon/dailyQuest/" + boxes_->text(state + std::to_string(box)) +
                     PathConfig::iconFormat);
  }
  progressBar_->setProgress(player().number("questScore"), maxScore_);
}

// Boxes open in order: with two opened, this asks for the third.
void QuestScoreComp::openBox() const { request(RPC::questBox, player().number("questOpen") + 1); }

}  // namespace zumel
