// The pets: the roster and a pet's detail, recruiting by draws, and collections.
#pragma once

#include "client/pet/PetService.h"
#include "client/pet/PetUpPanel.h"

namespace zumel {

class PetFeature : public Module {
 public:
  explicit PetFeature(Core& core);

  PetUpPanel levelUp{core()};

 private:
  PetService service_{core()};
};

}  // namespace zumel
