// Firing a projectile: a battle object of its own, with a copy of its source's properties, that
// performs one skill.
#pragma once

namespace zumel::battle {

class BattleObj;
struct ScriptRow;
struct SkillRow;

struct Shot {
  BattleObj& source;      // Gives the properties and the facing.
  const SkillRow* skill;  // Without one, nothing is fired.
  double x, y;
  double pz = 0;
  BattleObj* credited = &source;  // Gives the side and the owner.
  BattleObj* target = nullptr;

  // The skill var3, at (var1, var2) ahead of the source, give or take half of (var4, var5). It
  // draws two random numbers, even for no spread.
  static Shot scattered(BattleObj& source, const ScriptRow& row);

  void fire() const;
};

}  // namespace zumel::battle
