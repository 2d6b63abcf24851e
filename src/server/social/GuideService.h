// Tutorial steps that a scene server marks as done, in b_guide by step id.
#pragma once

#include "server/world/Rules.h"

namespace zumel::server {

class GuideService : public Rules {
 public:
  using Rules::Rules;

  void finishGuide(Player& player, const Id& stepId) const;
};

}  // namespace zumel::server
