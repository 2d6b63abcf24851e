/*
 * Owns the boards' logic and registers the screen that uses it.
 */
#include "client/rank/RankFeature.h"

#include "client/rank/RankPanel.h"

namespace zumel {

RankFeature::RankFeature(Core& core) : logic(core) {
  core.screens.add<RankPanel>("RankPanel", logic);
}

}  // namespace zumel
