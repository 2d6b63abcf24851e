#include "client/pet/PetService.h"

#include "base/NumberText.h"
#include "client/core/Layers.h"
#include "client/core/MessageService.h"
#include "client/pet/PopupPet.h"
#include "net/rpc/Pet.h"

namespace zumel {

PetService::PetService(Core& core) : Module(core) {
  handle(RPC::onPetExchange,
         [&core](const Id& petId) { core.layers.pop().add<PopupPet>(core, petId); });

  handle(RPC::onPetOwn, [this](const Id& petId) { onPetOwn(petId); });
  // The roster and the pet's screen follow the record's b_pet, b_battlePet and petMoney.
  ignore(RPC::onPetEmploy);
  ignore(RPC::onPetStrengthen);
}

void PetService::onPetOwn(const Id& petId) const {
  if (const Row* pet = templates().get("Pet", petId)) {
    core().messages.showMessage("招募到已有宠物，佣兵值: +" + numberText(pet->number("petBack")));
  }
}

}  // namespace zumel
