// Experience, and the levels that come of it.
#pragma once

#include "server/world/Rules.h"

namespace zumel::server {

class LevelRules : public Rules {
 public:
  using Rules::Rules;

  // Levels are pushed one at a time, since the client unlocks things on reaching each.
  void gainExp(Player& player, double amount);

  // After each single step.
  Signal<Player&> levelledUp;
};

}  // namespace zumel::server
