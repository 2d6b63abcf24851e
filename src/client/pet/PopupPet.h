// The pet that a draw has brought: its card grows out of the middle of the screen with the pet's
// name, a ribbon of its quality and the pet itself, and spins away when the card is tapped. Each
// draw brings one; it removes itself.
#pragma once

#include "client/core/Module.h"
#include "client/pet/EventNames.h"
#include "client/pet/GuideSteps.h"
#include "net/rpc/Pet.h"

namespace zumel {

class PopupPet : public NodeOf<PopupPet>, public Module {
 public:
  static constexpr double growSeconds = 0.5, spinSeconds = 0.3;

  PopupPet(Core& core, const Id& petId);

  void close();

 private:
  Node* sprite_;
  bool closing_ = false;
};

}  // namespace zumel
