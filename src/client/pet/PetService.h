// The server's word on a recruiting: the new pet, or the pay for one that the player already has.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class PetService : public Module {
 public:
  explicit PetService(Core& core);

 private:
  void onPetOwn(const Id& petId) const;
};

}  // namespace zumel
