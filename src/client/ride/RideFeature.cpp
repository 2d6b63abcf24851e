/*
 * Registers the mount's three screens and the two ways into the main one.
 */
#include "client/ride/RideFeature.h"

#include "client/ride/RideDialogs.h"
#include "client/ride/RidePanel.h"

namespace zumel {

RideFeature::RideFeature(Core& core) : Module(core) {
  Screens& screens = core.screens;
  screens.add<RidePanel>("RidePanel");
  screens.add<RideRulePanel>("RideRulePanel");
  screens.add<RideBuffPanel>("RideBuffPanel");

  // Only the menu entry raises the tutorial step; the script call below opens the same screen
  // without it.
  core.menuHandlers.add("openRidePanel", [this, &screens] {
    screens.open("RidePanel");
    showGuide(GuideConfig::ride_train);
  });
  core.panelScript.add("ride", [&screens](const ScriptCall&) { screens.open("RidePanel"); });
}

}  // namespace zumel
