// The bar of the daily score, with a box at each score that opens one.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class ProgressBar;
class Sprite;

class QuestScoreComp : public NodeOf<QuestScoreComp>, public Module {
 public:
  explicit QuestScoreComp(Core& core);

  // Asks for the next box. Whether the score reaches it is for the server to say.
  void openBox() const;

 private:
  void reset();

  const Row* boxes_;
  ProgressBar* progressBar_;
  double maxScore_ = 1;
  std::vector<Sprite*> boxList_;
};

}  // namespace zumel
