/*
 * Draws a score bar with a box and a number at each threshold, and refreshes both bar and boxes
 * when the score or the count of opened boxes changes. If the row is not found, the constructor
 * stops after the bar and watches nothing, so reset() does not run without a row.
 */
#include "client/core/ScoreBar.h"

#include "base/Log.h"
#include "data/PathConfig.h"
#include "engine/Sprite.h"
#include "ui/NumberLabel.h"
#include "ui/ProgressBar.h"
#include "ui/UIConfig.h"

namespace zumel {

ScoreBar::ScoreBar(Core& core, ScoreBoxes boxes)
    : NodeOf(core.engine),
      Module(core),
      fields_(std::move(boxes)),
      boxes_(templates().get("DailyScore", fields_.row)) {
  progressBar_ =
      &add<ProgressBar>(skin("rideProgress"), skin("loadingProgressBack2"), 14, barWidth);
  if (!boxes_) return;

  // The last threshold is the full length of the bar: with a "num" of 4 it is read from "score4".
  maxScore_ = boxes_->number("score" + boxes_->text("num"));
  for (int box = 1; const double x : boxPlaces(*boxes_)) {
    const std::string& score = boxes_->text("score" + std::to_string(box++));
    boxList_.push_back(&add<Sprite>().at(x, 0));
    add<NumberLabel>(Digits::score).at(x - 25, -20).setText(score);
    if (!fields_.mark.empty()) {
      add<Sprite>(fields_.mark).at(x + Digits::score.advance * score.size() - 10, -20);
    }
  }

  watch(fields_.opened, [this] { reset(); });
  watch(fields_.score, [this] { reset(); });
  reset();
}

void ScoreBar::reset() {
  for (int box = 0; Sprite * sprite : boxList_) {
    // Boxes are opened in order, so a count is enough to tell their states. With 2 opened, boxes 1
    // and 2 take the pictures "open1" and "open2", and box 3 takes "box3".
    const char* state = ++box <= player().integer(fields_.opened) ? "open" : "box";
    sprite->setImage("res/icon/dailyQuest/" + boxes_->text(state + std::to_string(box)) +
                     PathConfig::iconFormat);
  }
  // A last threshold of 0 would leave nothing to measure against.
  if (maxScore_ > 0) progressBar_->setProgress(player().number(fields_.score), maxScore_);
}

std::vector<double> ScoreBar::boxPlaces(const Row& boxes) {
  const int count = boxes.integer("num");
  const double maxScore = boxes.number("score" + boxes.text("num"));
  if (count > 0 && !(maxScore > 0)) logMissing("score of the last box", boxes.id());
  std::vector<double> places;
  for (int box = 1; box <= count; ++box) {
    // Places count from the bar's centre. A threshold of 30 out of 120 is a share of 0.25 and
    // stands at 610 * (0.25 - 0.5) = -152.5; the last box stands at 305. Without a usable last
    // threshold, the box's number over the count gives the share.
    const double share =
        maxScore > 0 ? boxes.number("score" + std::to_string(box)) / maxScore : 1.0 * box / count;
    places.push_back(barWidth * (share - 0.5));
  }
  return places;
}

// The next box is one past those opened: with 2 opened, this asks for box 3.
void ScoreBar::openBox() const { request(fields_.open, player().number(fields_.opened) + 1); }

}  // namespace zumel
