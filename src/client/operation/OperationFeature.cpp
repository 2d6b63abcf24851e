#include "client/operation/OperationFeature.h"

#include "base/Log.h"
#include "client/operation/EventNames.h"
#include "client/operation/OpPanel.h"
#include "net/rpc/Operation.h"

namespace zumel {

OperationFeature::OperationFeature(Core& core, TooltipManager& tooltips) : Module(core) {
  core.screens.add<OpPanel>("OpPanel", model, tooltips);
  // It may come before the screen exists, which then shows it when it is first opened.
  handle(RPC::onAct, [this, &core](const Value& events) {
    logPrint("OperationService.onAct");
    model.addData(events);
    core.events.dispatch(EventConfig::OnAct);
  });
}

}  // namespace zumel
