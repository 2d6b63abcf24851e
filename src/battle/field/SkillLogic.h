// Whether a skill may start, and what a hit does to the state of those whom it touches.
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

// After a hit: lets the object die, stagger, succumb to a stunning buff or fly. `dir` is the way
// that the blow goes; the object turns to face it.
void newCheckStateChange(BattleObj& obj, int dir, BattleObj& caster);
void setOutofControl(BattleObj& obj, int dir);

}  // namespace SkillLogic
}  // namespace zumel::battle
