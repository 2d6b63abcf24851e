// The functions that the hooks of a buff run, chosen and given their parameters by a row of
// "BattleScript". No row is nothing to do, and nor is a function of hits in a hook without one.
#pragma once

#include "battle/field/Buff.h"

namespace zumel::battle::BuffScript {

struct Answer {
  bool allowed = true;  // False is a veto.
  double amount = 0;    // Of a value script.
};

Answer execScript(Buff& buff, const ScriptRow* row, const HitEvent* hit = nullptr);

}  // namespace zumel::battle::BuffScript
