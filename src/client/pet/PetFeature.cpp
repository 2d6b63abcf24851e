/*
 * Registers the pet screens, the collection's row and the ways to open them from menus and
 * scripts. The handlers name a screen rather than hold it, so each name here must match the one it
 * was added under.
 */
#include "client/pet/PetFeature.h"

#include "client/pet/PetCollectPanel.h"
#include "client/pet/PetExchangePanel.h"
#include "client/pet/PetInfoPanel.h"
#include "client/pet/PetListPanel.h"

namespace zumel {

PetFeature::PetFeature(Core& core) : Module(core) {
  // The roster is handed levelUp, a member of this feature that is built before the constructor's
  // body runs.
  core.screens.add<PetListPanel>("PetListPanel", levelUp);
  core.screens.add<PetInfoPanel>("PetInfoPanel");
  core.screens.add<PetExchangePanel>("PetExchangePanel");
  core.screens.add<PetCollectPanel>("PetCollectPanel");
  core.cells.add("PetCollectCell", rowsOf<PetCollectCell>(core));

  core.menuHandlers.add("openPetListPanel", [this, &core] {
    // The screen is opened first and the tutorial's steps are raised after it.
    core.screens.open("PetListPanel");
    showGuide(GuideConfig::pet_select);
    showGuide(GuideConfig::pet_strengthen);
  });
  core.menuHandlers.add("openPet", [this, &core] {
    core.screens.open("PetExchangePanel");
    showGuide(GuideConfig::pet_exchange);
  });
  // The script entries open the same screens as the menu, but raise no tutorial step.
  core.panelScript.add("pet", [&core](auto&) { core.screens.open("PetListPanel"); });
  core.panelScript.add("petEx", [&core](auto&) { core.screens.open("PetExchangePanel"); });
}

}  // namespace zumel
