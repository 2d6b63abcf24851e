// An effect that one object carries: a bonus, a shield, a poison, an aura, a stun. What it does is
// up to the scripts that its row names for each hook.
#pragma once

#include <memory>
#include <optional>

#include "battle/design/Rows.h"
#include "battle/log/SkillHit.h"

namespace zumel::battle {

class BattleObj;

// A hit on its way. Hooks may change the record, and later hooks see that.
struct HitEvent {
  BattleObj& attacker;
  BattleObj& victim;
  HitData& record;
};

struct Buff {
  // What its scripts keep between their runs.
  struct Holder {
    std::optional<double> shield;       // Damage that it will still absorb.
    std::optional<double> shieldTimes;  // Deaths that it will still prevent.
    std::optional<double> rate;         // The share of damage that its owner keeps.
  };

  const BuffRow& row;
  BattleObj& owner;
  BattleObj& caster;

  double tempLife = row.life;  // In frames; 0 is endless.
  int life = 0;
  int lastTick = 0;  // Frames since its tick script last ran.
  bool removed = false;
  Holder holder = {};
  std::shared_ptr<SkillHit> skillHit = std::make_shared<SkillHit>();
};

}  // namespace zumel::battle
