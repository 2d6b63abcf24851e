// The rankings: the server's boards and the screen that shows them.
#pragma once

#include "client/rank/RankLogic.h"

namespace zumel {

class RankFeature {
 public:
  explicit RankFeature(Core& core);

  RankLogic logic;
};

}  // namespace zumel
