// The server's side of template scripts: the conditions that the client also tests, and reward
// columns that pay out. Besides what the client displays of them (see GainRules), these may hold:
//
//   Player:set(pet, 1)    gives that pet, and sets it into battle if there is room
//   Player:set(ulti, 1)   teaches the job's ultimate of that number, and makes it the active one
#pragma once

#include "rules/script/ScriptEngine.h"
#include "server/world/Rules.h"

namespace zumel::server {

class RewardRules : public Rules {
 public:
  explicit RewardRules(World& world);

  const ScriptEngine& scripts() const { return scripts_; }

  // Pays the columns <prefix>1 ... <prefix><count>. Refuses when the bag has no room for it all.
  void grant(Player& player, const Row& row, std::string_view prefix, int count) const;

 private:
  void givePet(Player& player, const Id& petId) const;
  void giveUlti(Player& player, int number) const;

  ScriptEngine scripts_;
};

}  // namespace zumel::server
