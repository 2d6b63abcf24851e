// What a battle object is busy with. Being hurt, launched, stunned or dead are all one state,
// OutOfControl, whose pose the object's buffs decide.
#pragma once

namespace zumel::battle {

enum class BattleStateConfig {
  Stand,
  Walk,
  Run,
  Air,
  Flying,
  Defend,
  BeforeAttack,
  Attack,
  AfterAttack,
  OutOfControl,
};

constexpr bool isIdleState(BattleStateConfig type) { return type <= BattleStateConfig::Run; }

}  // namespace zumel::battle
