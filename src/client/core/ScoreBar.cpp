#include "client/core/ScoreBar.h"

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

  maxScore_ = boxes_->number("score" + boxes_->text("num"));
  for (int box = 1; box <= boxes_->integer("num"); ++box) {
    const std::string column = "score" + std::to_string(box);
    const std::string& score = boxes_->text(column);
    const double x = barWidth * (boxes_->number(column) / maxScore_ - 0.5);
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
    const char* state = ++box <= player().integer(fields_.opened) ? "open" : "box";
    sprite->setImage("res/icon/dailyQuest/" + boxes_->text(state + std::to_string(box)) +
                     PathConfig::iconFormat);
  }
  // A last threshold of 0 would leave nothing to measure against.
  if (maxScore_ > 0) progressBar_->setProgress(player().number(fields_.score), maxScore_);
}

void ScoreBar::openBox() const { request(fields_.open, player().number(fields_.opened) + 1); }

}  // namespace zumel
