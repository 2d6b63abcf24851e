// Whether a skill may start.
#pragma once

namespace zumel::battle {

class BattleObj;
struct Command;

namespace SkillLogic {

// Asks the cooldown, the skill's rule about the air, and its cost, which is paid on a yes. In the
// air the command's skill may become its air variant.
bool checkAction(BattleObj& obj, Command& command);
// False while the object is dead, staggered or launched: then it can strike nobody.
bool checkStateAction(const BattleObj& obj);

}  // namespace SkillLogic
}  // namespace zumel::battle
