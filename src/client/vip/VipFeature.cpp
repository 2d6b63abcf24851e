/*
 * Registers the VIP and diamond screens under the names that open them, and lets the panel
 * script's "diamond" entry open the second.
 */
#include "client/vip/VipFeature.h"

#include "client/vip/DiamondPanel.h"
#include "client/vip/VipPanel.h"

namespace zumel {

VipFeature::VipFeature(Core& core, ItemFeature& items) : Module(core) {
  core.screens.add<VipPanel>("VipPanel", items);
  core.screens.add<DiamondPanel>("DiamondPanel");
  core.panelScript.add("diamond",
                       [&core](const ScriptCall&) { core.screens.open("DiamondPanel"); });
}

}  // namespace zumel
