// The hit step of a skill's active frames: whom the skill reaches, and which of its spans acts.
#pragma once

namespace zumel::battle {

class BattleObj;
struct Command;

namespace BattleLogic {

void actionLogic(BattleObj& attacker, const Command& action);

}  // namespace BattleLogic
}  // namespace zumel::battle
