// What a battle object is busy with. Being hurt, launched, stunned or dead are all one state,
// OUT_OF_CONTROL, whose pose the object's buffs decide: the kinds from HURT to SUPER and DEAD are
// numbered, but no object ever enters them.
#pragma once

#include <string_view>

namespace zumel::battle {

enum class BattleStateConfig {
  AFTER_ATTACK = 1,
  AIR = 2,
  ATTACK = 3,
  BEFORE_ATTACK = 4,
  DEAD = 5,
  DEFEND = 6,
  DIZZY = 7,
  DOWN = 8,
  HIT_FLY = 9,
  HURT = 10,
  RUN = 11,
  STAND = 12,
  STONE = 13,
  SUPER = 14,
  WALK = 15,
  OUT_OF_CONTROL = 16,
  FLYING = 19,
};

// The name of a kind, for log lines; "" for a number that is none.
constexpr std::string_view config(BattleStateConfig type) {
  using enum BattleStateConfig;
  switch (type) {
    case AFTER_ATTACK: return "AFTER_ATTACK";
    case AIR: return "AIR";
    case ATTACK: return "ATTACK";
    case BEFORE_ATTACK: return "BEFORE_ATTACK";
    case DEAD: return "DEAD";
    case DEFEND: return "DEFEND";
    case DIZZY: return "DIZZY";
    case DOWN: return "DOWN";
    case HIT_FLY: return "HIT_FLY";
    case HURT: return "HURT";
    case RUN: return "RUN";
    case STAND: return "STAND";
    case STONE: return "STONE";
    case SUPER: return "SUPER";
    case WALK: return "WALK";
    case OUT_OF_CONTROL: return "OUT_OF_CONTROL";
    case FLYING: return "FLYING";
  }
  return "";
}

constexpr bool isIdleState(BattleStateConfig type) {
  using enum BattleStateConfig;
  return type == STAND || type == WALK || type == RUN;
}

}  // namespace zumel::battle
