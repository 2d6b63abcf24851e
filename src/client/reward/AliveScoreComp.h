// The activeness on its bar of boxes: the day's score in `alive`, the boxes opened in `aliveOpen`.
#pragma once

#include "client/core/ScoreBar.h"
#include "net/rpc/Activeness.h"

namespace zumel {

class AliveScoreComp : public ScoreBar {
 public:
  // Of "DailyScore".
  static constexpr const char* scoreRow = "alive";

  explicit AliveScoreComp(Core& core)
      : ScoreBar(core, ScoreBoxes{scoreRow, "alive", "aliveOpen", RPC::aliveBox}) {}
};

}  // namespace zumel
