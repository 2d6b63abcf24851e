// What becomes of an object whose hit points are gone.
#pragma once

namespace zumel::battle {

class BattleObj;

namespace BattleLogicUtil {

// Whether this call killed it. The caster's owner is credited, and the victim turns to face the
// blow, which goes the way `dir` says.
bool checkDeath(BattleObj& obj, BattleObj& caster, int dir);

}  // namespace BattleLogicUtil
}  // namespace zumel::battle
