/*
 * Adds the step to the player's map of finished steps, saves, and then tells the client; repeating
 * a step leaves the map as it was.
 */
#include "server/social/GuideService.h"
#include "net/rpc/Guide.h"

namespace zumel::server {

void GuideService::finishGuide(Player& player, const Id& stepId) const {
  player.setQuietly(GuideService::container,
                    Value(player.record().get(GuideService::container)).set(stepId, true));
  player.save();
  player.send(RPC::onFinishGuide, stepId);
}

}  // namespace zumel::server
