// Daily quests. Each of their lines holds one, dealt at random from those that the player could
// accept, until the day's count is used up. Their score opens the day's boxes.
#pragma once

#include "server/world/Rules.h"

namespace zumel::server {

class DailyQuestRules : public Rules {
 public:
  explicit DailyQuestRules(World& world);

 private:
  void renew(Player& player) const;
  void deal(Player& player) const;
  const Row& held(const Player& player, const Id& questId) const;
  void complete(Player& player, const Row& quest) const;
  void openBox(Player& player, int box) const;
};

}  // namespace zumel::server
