// The daily quests' score on its bar of boxes: the score in `questScore`, the boxes opened in
// `questOpen`, a mark after each threshold.
#pragma once

#include "client/core/ScoreBar.h"
#include "net/rpc/Quest.h"
#include "ui/Pictures.h"

namespace zumel {

class QuestScoreComp : public ScoreBar {
 public:
  explicit QuestScoreComp(Core& core)
      : ScoreBar(core, ScoreBoxes{"drop", "questScore", "questOpen", RPC::questBox,
                                  uiPicture("mission", "score")}) {}
};

}  // namespace zumel
