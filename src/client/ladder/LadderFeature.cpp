/*
 * Registers the ladder screen and the script call that opens it, with one model shared by the
 * service and the screen.
 */
#include "client/ladder/LadderFeature.h"

#include "client/ladder/LadderPanel.h"

namespace zumel {

LadderFeature::LadderFeature(Core& core, const PropertyManager& properties)
    : model(core), service_(core, model) {
  core.screens.add<LadderPanel>("LadderPanel", model, properties);
  core.panelScript.add("ladder", [&core](const ScriptCall&) { core.screens.open("LadderPanel"); });
}

}  // namespace zumel
