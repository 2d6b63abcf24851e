// The bar of a day's score, with a box at each threshold of a row of "DailyScore" that shows
// whether it has been opened. The daily quests and the activeness each have one.
//
//   auto& bar = add<ScoreBar>(core(), ScoreBoxes{"drop", "questScore", "questOpen",
//   RPC::questBox}); add<Button>(look, "领取").onTap([&bar] { bar.openBox(); });
#pragma once

#include "client/core/Module.h"

namespace zumel {

class ProgressBar;
class Sprite;

struct ScoreBoxes {
  Key row;                // Of "DailyScore".
  std::string score;      // The record's score, and its event.
  std::string opened;     // How many boxes have been opened.
  Request<int> open;      // Takes the number of the box.
  std::string mark = "";  // A picture after each threshold.
};

class ScoreBar : public NodeOf<ScoreBar>, public Module {
 public:
  static constexpr double barWidth = 610;

  ScoreBar(Core& core, ScoreBoxes boxes);

  // Asks for the next box. Whether the score reaches it is for the server to say.
  void openBox() const;

  // Where each box stands from the bar's centre: in proportion to its threshold, the last one at
  // the right end. A row whose last threshold is not above 0 measures nothing: its boxes stand
  // evenly spaced, and the row is reported.
  static std::vector<double> boxPlaces(const Row& boxes);

 private:
  void reset();

  ScoreBoxes fields_;
  const Row* boxes_;
  ProgressBar* progressBar_;
  double maxScore_ = 1;
  std::vector<Sprite*> boxList_;
};

}  // namespace zumel
