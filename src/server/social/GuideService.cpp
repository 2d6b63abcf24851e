#include "server/social/GuideService.h"

namespace zumel::server {

void GuideService::finishGuide(Player& player, const Id& stepId) const {
  player.setQuietly("b_guide", Value(player.record().get("b_guide")).set(stepId, true));
  player.save();
  player.send("onFinishGuide", stepId);
}

}  // namespace zumel::server
