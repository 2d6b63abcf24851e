// Patches that the server pushes: template scripts, run only when the game's operator has signed
// them. The operator's Ed25519 public key is the setting "operatorKey"; without it, none is run.
// The key and the signature are in hexadecimal. A patch comes with its version number, which the
// signature covers as well, and each version runs at most once for as long as the session lasts.
#pragma once

#include <set>

#include "client/core/Module.h"

namespace zumel {

class Hotfix : public Module {
 public:
  explicit Hotfix(Core& core);

  // What the operator signs: the version as text, a line break, and the patch.
  static std::string signedPart(const std::string& text, const std::string& version);

 private:
  void onFix(const std::string& text, const std::string& signature, const Value& version);

  std::set<std::string> run_;  // Versions.
};

}  // namespace zumel
