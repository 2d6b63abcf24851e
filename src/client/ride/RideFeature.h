// The mount: its screen and dialogs, the menu entry and script that open it, and the server's word
// on a training.
#pragma once

#include "client/ride/RideService.h"

namespace zumel {

class RideFeature : public Module {
 public:
  explicit RideFeature(Core& core);

 private:
  RideService service_{core()};
};

}  // namespace zumel
