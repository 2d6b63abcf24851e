// Patches that the server pushes: template scripts, run only when the game's operator has signed
// them. The operator's Ed25519 public key is the setting "operatorKey"; without it, none is run.
// The key and the signature are in hexadecimal.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class Hotfix : public Module {
 public:
  explicit Hotfix(Core& core);

 private:
  void onFix(const std::string& text, const std::string& signature);
};

}  // namespace zumel
