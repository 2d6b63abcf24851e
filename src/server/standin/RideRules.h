// Training the mount: a few plain trainings a day for gold, any number for diamonds, and now and
// then one that counts double.
#pragma once

#include "server/world/Rules.h"

namespace zumel::server {

class RideRules : public Rules {
 public:
  explicit RideRules(World& world);

 private:
  // The experience gained.
  double train(Player& player, const std::string& trainType) const;
};

}  // namespace zumel::server
