// When the welcome strip opens: on entering the town with a character made in this run of the
// program.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class WelcomeLogic : public Module {
 public:
  WelcomeLogic(Core& core, bool newCharacter) : Module(core), newCharacter_(newCharacter) {}

  void enterScene() const;

 private:
  bool newCharacter_;
};

}  // namespace zumel
