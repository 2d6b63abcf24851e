// Learning and advancing the job's skills, and loading them for battle. A new character has the
// first one.
#pragma once

#include "server/world/Rules.h"

namespace zumel::server {

class SkillRules : public Rules {
 public:
  explicit SkillRules(World& world);

 private:
  void teachFirst(Player& player) const;
  void advance(Player& player, int slot) const;
  void load(Player& player, const Id& skillId) const;
  void unload(Player& player, const Id& skillId) const;
};

}  // namespace zumel::server
