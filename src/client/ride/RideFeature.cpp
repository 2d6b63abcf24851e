#include "client/ride/RideFeature.h"

#include "base/NumberText.h"
#include "client/core/Layers.h"
#include "client/ride/RideDialogs.h"
#include "client/ride/RidePanel.h"
#include "net/rpc/Mount.h"
#include "ui/Popups.h"

namespace zumel {

RideFeature::RideFeature(Core& core) : Module(core) {
  Screens& screens = core.screens;
  screens.add<RidePanel>("RidePanel");
  screens.add<RideRulePanel>("RideRulePanel");
  screens.add<RideBuffPanel>("RideBuffPanel");

  core.menuHandlers.add("openRidePanel", [this, &screens] {
    screens.open("RidePanel");
    showGuide(GuideConfig::ride_train);
  });
  core.panelScript.add("ride", [&screens](const ScriptCall&) { screens.open("RidePanel"); });

  handle(RPC::onRideCrit, [&screens] { screens.get<RidePanel>().onRideCrit(); });
  handle(RPC::onRideTrain, [this, &core](double exp) {
    core.layers.pop().add<PopupLabel>("培养成功，经验+" + numberText(exp)).at(winSize().center());
  });
}

}  // namespace zumel
