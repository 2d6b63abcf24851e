// The tutorial's progress, and the rewards of goals.
#pragma once

#include "rules/RecordLogic.h"
#include "server/world/Rules.h"

namespace zumel::server {

class GuideRules : public Rules {
 public:
  explicit GuideRules(World& world);

 private:
  void guide(Player& player, const Id& stepId) const;
  void getRecordReward(Player& player, int slot) const;
  void getGoalReward(Player& player) const;
  RecordLogic recordsOf(const Player& player) const;
};

}  // namespace zumel::server
