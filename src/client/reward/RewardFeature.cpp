#include "client/reward/RewardFeature.h"

#include "client/item/ItemFeature.h"
#include "client/reward/LoginRewardPanel.h"
#include "client/reward/RewardPanel.h"
#include "client/reward/SevenPanel.h"
#include "net/rpc/Reward.h"

namespace zumel {

RewardFeature::RewardFeature(Core& core, ItemFeature& items) : Module(core), daily(core) {
  Screens& screens = core.screens;
  screens.add<RewardPanel>("RewardPanel", items.logic, items.tooltips);
  screens.add<SevenPanel>("SevenPanel", items.logic, items.tooltips);

  core.menuHandlers.add("openRewardPanel", [&screens] { screens.open("RewardPanel"); });
  core.panelScript.add("alive", [&screens](const ScriptCall&) { screens.open("RewardPanel"); });

  // Neither screen is built for an answer alone.
  handle(RPC::onGetLoginReward, [&screens] {
    if (screens.isBuilt("RewardPanel")) screens.get<RewardPanel>().login().onGetLoginReward();
  });
  handle(RPC::onGetSevenReward, [&screens] {
    if (screens.isBuilt("SevenPanel")) screens.get<SevenPanel>().onGetSevenReward();
  });
}

}  // namespace zumel
