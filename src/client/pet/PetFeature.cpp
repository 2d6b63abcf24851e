#include "client/pet/PetFeature.h"

#include "base/NumberText.h"
#include "client/core/Layers.h"
#include "client/core/MessageService.h"
#include "client/pet/PetCollectPanel.h"
#include "client/pet/PetExchangePanel.h"
#include "client/pet/PetInfoPanel.h"
#include "client/pet/PetListPanel.h"
#include "client/pet/PopupPet.h"
#include "net/rpc/Pet.h"

namespace zumel {

PetFeature::PetFeature(Core& core) : Module(core) {
  core.screens.add<PetListPanel>("PetListPanel", levelUp);
  core.screens.add<PetInfoPanel>("PetInfoPanel");
  core.screens.add<PetExchangePanel>("PetExchangePanel");
  core.screens.add<PetCollectPanel>("PetCollectPanel");
  core.cells.add("PetCollectCell", rowsOf<PetCollectCell>(core));

  core.menuHandlers.add("openPetListPanel", [this, &core] {
    core.screens.open("PetListPanel");
    showGuide(GuideConfig::pet_select);
    showGuide(GuideConfig::pet_strengthen);
  });
  core.menuHandlers.add("openPet", [this, &core] {
    core.screens.open("PetExchangePanel");
    showGuide(GuideConfig::pet_exchange);
  });
  core.panelScript.add("pet", [&core](auto&) { core.screens.open("PetListPanel"); });
  core.panelScript.add("petEx", [&core](auto&) { core.screens.open("PetExchangePanel"); });

  handle(RPC::onPetExchange,
         [&core](const Id& petId) { core.layers.pop().add<PopupPet>(core, petId); });

  handle(RPC::onPetOwn, [this](const Id& petId) { onPetOwn(petId); });
  // The roster and the pet's screen follow the record's b_pet, b_battlePet and petMoney.
  ignore(RPC::onPetEmploy);
  ignore(RPC::onPetStrengthen);
}

void PetFeature::onPetOwn(const Id& petId) const {
  if (const Row* pet = templates().get("Pet", petId)) {
    core().messages.showMessage("招募到已有宠物，佣兵值: +" + numberText(pet->number("petBack")));
  }
}

}  // namespace zumel
