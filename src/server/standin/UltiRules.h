// Ultimate skills, advanced with miracle energy, and the seven elements that give it.
#pragma once

#include "server/world/Rules.h"

namespace zumel::server {

class UltiRules : public Rules {
 public:
  explicit UltiRules(World& world);

 private:
  void advance(Player& player, int slot) const;
  int seek(Player& player) const;
  void light(Player& player, int element) const;
  void summon(Player& player) const;
};

}  // namespace zumel::server
