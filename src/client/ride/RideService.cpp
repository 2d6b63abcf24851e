/*
 * Turns two server messages into feedback: a critical training goes to RidePanel, and the
 * experience gained pops up as a label in the middle of the window.
 */
#include "client/ride/RideService.h"

#include "base/NumberText.h"
#include "client/core/Layers.h"
#include "client/ride/RidePanel.h"
#include "net/rpc/Mount.h"
#include "ui/Popups.h"

namespace zumel {

RideService::RideService(Core& core) : Module(core) {
  Screens& screens = core.screens;
  handle(RPC::onRideCrit, [&screens] { screens.get<RidePanel>().onRideCrit(); });
  handle(RPC::onRideTrain, [this, &core](double exp) {
    core.layers.pop().add<PopupLabel>("培养成功，经验+" + numberText(exp)).at(winSize().center());
  });
}

}  // namespace zumel
