/*
 * Raises the field's shared nesting depth and logs any excess; callers must ask tooDeep()
 * themselves.
 */
#include "battle/field/ScriptSupport.h"

#include "base/Log.h"

namespace zumel::battle {

ScriptNesting::ScriptNesting(BattleField& field, const ScriptRow& row)
    : depth_(++field.scriptDepth()) {
  if (tooDeep()) logMissing("end to the nesting of script", row.id);
}

}  // namespace zumel::battle
