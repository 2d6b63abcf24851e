// Turns one frame of a skill's span into hits, heals or shots, by the span's script row.
#pragma once

#include <span>

namespace zumel::battle {

class BattleObj;
class SkillHit;
struct SkillRow;
struct SpanRow;

struct Strike {
  BattleObj& attacker;
  std::span<BattleObj* const> targets;
  const SkillRow& skill;
  const SpanRow& span;
  int spanIndex;
  SkillHit& log;  // What this use of the skill has hit so far.
};

namespace HurtScript {

void execScript(const Strike& strike);

}  // namespace HurtScript
}  // namespace zumel::battle
