// The end of a dungeon battle: its rewards and, after a win, its stars one by one.
#pragma once

#include "client/core/Module.h"
#include "client/fight/Ratings.h"

namespace zumel {

class TooltipManager;

class BattleDungeonPanel : public NodeOf<BattleDungeonPanel>, public Module {
 public:
  // Slides in from the right. A battle without ratings was lost. Once all is shown, the first touch
  // anywhere, or a key that goes on once the fight's keys have rested, calls `leave`.
  BattleDungeonPanel(Core& core, TooltipManager& tooltips, const Value::List& rewards,
                     std::optional<Ratings> ratings, std::function<void()> leave);

 private:
  void showRewards(const Value::List& rewards, TooltipManager& tooltips);
  void reveal(Ratings ratings);
  Node& addTitle(const std::string& name);
  void invite();

  std::function<void()> leave_;
};

}  // namespace zumel
