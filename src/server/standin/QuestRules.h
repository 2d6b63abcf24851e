// Taking quests, counting their progress and handing them in.
#pragma once

#include "rules/QuestLogic.h"
#include "server/standin/BattleRules.h"

namespace zumel::server {

class QuestRules : public Rules {
 public:
  explicit QuestRules(World& world);

  QuestLogic questsOf(const Player& player) const;
  // What "b_quest" holds for a quest that has just been accepted.
  static Value freshRecord(const Row& quest);

  // A victory counts as ("dungeon", its id), and each fallen enemy as ("kill", its id), for the
  // accepted quests whose conditions still wait for that counter.
  void count(Player& player, const BattleRules::Victory& victory) const;

  // After each hand-in, and after each victory has been counted.
  mutable Signal<Player&> advanced;

 private:
  void takeQuest(Player& player, const Row& quest) const;
  void completeQuest(Player& player, const Row& quest) const;
  const Row& lineQuest(const Id& questId) const;
  Value counted(const Player& player, const Row& quest, const Value& deeds) const;
};

}  // namespace zumel::server
