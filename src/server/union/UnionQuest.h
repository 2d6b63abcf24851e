// The day's caps on union quests, which the union sets: 0 for a player without a union.
#pragma once

#include "server/world/Rules.h"

namespace zumel::server {

class UnionQuest : public Rules {
 public:
  using Rules::Rules;

  double getSpecNum(const Player& player, const Id& questId) const;
  double getDailyNum(const Player& player) const;
  // The caps by quest id.
  Value getQuest(const Player& player) const;
};

}  // namespace zumel::server
