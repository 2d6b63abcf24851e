// One intention of a battle object, be it the player's, its AI's or a state's own.
#pragma once

#include <memory>
#include <optional>

#include "battle/ai/AIObject.h"

namespace zumel::battle {

class BattleObj;
class SkillHit;
struct SkillRow;

// In rising priority.
enum class CommandType { Stand, Walk, Run, Defend, Jump, Fly, Action };

struct Command;
// The queue, the object and its state all hold the same command, and see each other's changes.
using CommandPtr = std::shared_ptr<Command>;

struct Command {
  CommandType type = CommandType::Stand;
  int dir = 0;    // 0 keeps the facing. For a flight, -1 is up and 1 down.
  int direx = 0;  // A run's direction in depth.

  const SkillRow* skill = nullptr;
  std::shared_ptr<SkillHit> hits = {};  // What this use of the skill has hit, once it has begun.

  // Where the AI is going, and what it wants to do there.
  std::optional<Coordinate> pos = {};
  BattleObj* battleObj = nullptr;
  CommandPtr nextAction = {};

  static CommandPtr make(CommandType type, int dir = 0) {
    return std::make_shared<Command>(Command{type, dir});
  }
  // One without a skill is refused by every state.
  static CommandPtr action(const SkillRow* skill, int dir = 0) {
    CommandPtr command = make(CommandType::Action, dir);
    command->skill = skill;
    return command;
  }
};

}  // namespace zumel::battle
