// The functions that a skill runs at fixed moments, chosen and given their parameters by a row of
// "BattleScript". No row is nothing to do.
#pragma once

#include "battle/Relation.h"

namespace zumel::battle {

class BattleObj;
struct ScriptRow;

// For a row that a buff runs: the buff's caster takes the credit for a shot if the source stands in
// this relation to it.
struct BuffContext {
  BattleObj& caster;
  Relation relation;
};

namespace SkillScript {

// The amount of a value script; 0 for any other.
double execScript(BattleObj& source, const ScriptRow* row, const BuffContext* buff = nullptr);
// With the row's `pre` buff.
void execWithBuff(BattleObj& source, const ScriptRow* row);

}  // namespace SkillScript
}  // namespace zumel::battle
