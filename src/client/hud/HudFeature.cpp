/*
 * Builds the main screen and the effects over it, then names the handlers that menu taps call.
 */
#include "client/hud/HudFeature.h"

#include "base/Log.h"
#include "client/character/PropertyManager.h"

namespace zumel {

// mainUI is declared first, so it is already bound when effects_ takes its menu.
HudFeature::HudFeature(Core& core, const PropertyManager& properties, Node& avatar)
    : mainUI(core.mainView->add<MainUI>(core, properties)),
      effects_(core, mainUI.mainMenuToy, avatar),
      power_(core, [&properties] { return properties.getPower(); }),
      worldMessages_(core),
      notices_(core),
      closeKey_(core) {
  // A handler that also raises tutorial steps belongs to the feature of its screen.
  for (const std::string screen : {"RankPanel", "WorldPanel", "DailyQuestPanel"}) {
    // The tap on "rank01" in the main menu calls "openRankPanel" and so ends here.
    core.menuHandlers.add("open" + screen, [&core, screen] { core.screens.open(screen); });
  }
  for (const char* idle : {"openSystemPanel", "openFriendPanel"})
    core.menuHandlers.add(idle, [] {});
  core.menuHandlers.add("openPanel", [] { logPrint("openPanel"); });
}

}  // namespace zumel
