// One intention of a battle object, be it the player's, its AI's or a state's own.
#pragma once

#include <memory>
#include <optional>

#include "battle/ai/AIObject.h"

namespace zumel::battle {

class BattleObj;
class SkillHit;
struct SkillRow;

// The kinds of command, numbered as the player's inputs are on the wire. No command is ever of
// the kind HURT, and DUMMY is the queue's empty answer, which here is no command at all.
enum class CommandConfig {
  STAND = 0,
  WALK = 1,
  RUN = 2,
  ACTION = 3,
  DEFEND = 4,
  JUMP = 5,
  HURT = 6,
  FLY = 7,
  DUMMY = 9999,
};

// Of two inputs for one slot of the queue, the higher stays.
constexpr int priority(CommandConfig type) {
  switch (type) {
    case CommandConfig::DUMMY: return -1;
    case CommandConfig::HURT: return 0;
    case CommandConfig::STAND: return 1;
    case CommandConfig::WALK: return 2;
    case CommandConfig::RUN: return 3;
    case CommandConfig::DEFEND: return 4;
    case CommandConfig::JUMP: return 5;
    case CommandConfig::FLY: return 6;
    case CommandConfig::ACTION: return 100;
  }
  return -1;
}

struct Command;
// The queue, the object and its state all hold the same command, and see each other's changes.
using CommandPtr = std::shared_ptr<Command>;

struct Command {
  CommandConfig type = CommandConfig::STAND;
  int dir = 0;    // 0 keeps the facing. For a flight, -1 is up and 1 down.
  int direx = 0;  // A run's direction in depth.

  const SkillRow* skill = nullptr;
  std::shared_ptr<SkillHit> hits = {};  // What this use of the skill has hit, once it has begun.

  // Where the AI is going, and what it wants to do there.
  std::optional<Coordinate> pos = {};
  BattleObj* battleObj = nullptr;
  CommandPtr nextAction = {};

  static CommandPtr make(CommandConfig type, int dir = 0) {
    return std::make_shared<Command>(Command{type, dir});
  }
  // One without a skill is refused by every state.
  static CommandPtr action(const SkillRow* skill, int dir = 0) {
    CommandPtr command = make(CommandConfig::ACTION, dir);
    command->skill = skill;
    return command;
  }
};

}  // namespace zumel::battle
