/*
 * Registers the two shop screens by name, with the script commands "shop" and "mystery" that open
 * them; "shop" hands on entry 1 of its call as the shop's id.
 */
#include "client/shop/ShopFeature.h"

#include "client/shop/ExchangePanel.h"
#include "client/shop/MysteryPanel.h"

namespace zumel {

ShopFeature::ShopFeature(Core& core, TooltipManager& tooltips) : Module(core) {
  core.screens.add<ExchangePanel>("ExchangePanel", tooltips);
  core.screens.add<MysteryPanel>("MysteryPanel", tooltips);

  core.panelScript.add(
      "shop", [&core](const ScriptCall& call) { core.screens.open("ExchangePanel", call[1]); });
  core.panelScript.add("mystery",
                       [&core](const ScriptCall&) { core.screens.open("MysteryPanel"); });
}

}  // namespace zumel
