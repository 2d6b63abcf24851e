// VIP levels and the free diamonds. The level follows the diamonds paid in, which no request
// raises: only a game master's script, or an account seeded so, has paid anything.
//
// A free-diamond claim gives the "VipTable" row "23" of the player's level, and one in three claims
// also the bonus of row "25", where that is more than 0.
#pragma once

#include "rules/VipLogic.h"
#include "server/world/Rules.h"

namespace zumel::server {

class VipRules : public Rules {
 public:
  static constexpr double diamondWait = 900;
  static constexpr double bonusChance = 1.0 / 3;

  explicit VipRules(World& world);

  // Counts diamonds as paid in, and raises the level to what they reach.
  void raisePay(Player& player, double diamonds) const;

 private:
  void updateLevel(Player& player) const;
  void vipAward(Player& player, int level) const;
  void getDiamond(Player& player) const;

  // The level is checked after every request.
  const VipLogic::Thresholds thresholds_;
};

}  // namespace zumel::server
