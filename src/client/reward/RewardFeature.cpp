/*
 * Registers the two reward screens by name, and opens RewardPanel from a menu entry or the script
 * call "alive".
 */
#include "client/reward/RewardFeature.h"

#include "client/item/ItemFeature.h"
#include "client/reward/RewardPanel.h"
#include "client/reward/SevenPanel.h"

namespace zumel {

RewardFeature::RewardFeature(Core& core, ItemFeature& items) : Module(core), daily(core) {
  Screens& screens = core.screens;
  // RewardService asks for both screens by these same names, so a change here must be made there
  // too.
  screens.add<RewardPanel>("RewardPanel", items.logic, items.tooltips);
  screens.add<SevenPanel>("SevenPanel", items.logic, items.tooltips);

  core.menuHandlers.add("openRewardPanel", [&screens] { screens.open("RewardPanel"); });
  core.panelScript.add("alive", [&screens](const ScriptCall&) { screens.open("RewardPanel"); });
}

}  // namespace zumel
