/*
 * Passes the server's two claim answers on to the screen that shows the gift, if it has been
 * built. An answer that is skipped needs no replay, as the screens read their claim states from
 * the record when they draw.
 */
#include "client/reward/RewardService.h"

#include "client/reward/LoginRewardPanel.h"
#include "client/reward/RewardPanel.h"
#include "client/reward/SevenPanel.h"
#include "net/rpc/Reward.h"

namespace zumel {

RewardService::RewardService(Core& core) : Module(core) {
  Screens& screens = core.screens;
  // Neither screen is built for an answer alone.
  handle(RPC::onGetLoginReward, [&screens] {
    if (screens.isBuilt("RewardPanel")) screens.get<RewardPanel>().login().onGetLoginReward();
  });
  handle(RPC::onGetSevenReward, [&screens] {
    if (screens.isBuilt("SevenPanel")) screens.get<SevenPanel>().onGetSevenReward();
  });
}

}  // namespace zumel
