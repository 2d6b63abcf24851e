// Tutorial steps that a scene server marks as done, by step id. They are a field of their own:
// b_guide holds the tutorial's progress by line (GuideRules), in another shape.
#pragma once

#include "server/world/Rules.h"

namespace zumel::server {

class GuideService : public Rules {
 public:
  static constexpr const char* container = "b_guideSteps";

  using Rules::Rules;

  void finishGuide(Player& player, const Id& stepId) const;
};

}  // namespace zumel::server
