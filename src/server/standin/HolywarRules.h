// Lighting the constellations, a level of one track at a time, for 战魂 and from a character level.
#pragma once

#include "server/world/Rules.h"

namespace zumel::server {

class HolywarRules : public Rules {
 public:
  explicit HolywarRules(World& world);

 private:
  void light(Player& player, int track) const;
};

}  // namespace zumel::server
