// The world boss as the server tells it: the status request, the attack, and the ranking that
// answers the one and follows the other.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class WorldBossLogic : public Module {
 public:
  using OnBossRank = std::function<void(const Value::List& ranking, const Value& own, int dead,
                                        double current, double maximum)>;

  // The ranking can come while the screen is closed; `onBossRank` is where it goes.
  WorldBossLogic(Core& core, OnBossRank onBossRank);

  void getStatus() const;
  void attack() const;
};

}  // namespace zumel
