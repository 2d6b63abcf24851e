// How an object loses control. Hits fill two gauges: a full hurt gauge staggers it, and a full
// hit-fly gauge launches it. `dir` is the way that the blow goes; the victim turns to face it.
#pragma once

namespace zumel::battle {

class BattleObj;
struct HitData;
struct SpanRow;

// Fills the gauges by a landed hit.
void accumulateBreak(BattleObj& obj, const HitData& record);
// Gives a full gauge the span's push; a launch wins over a stagger.
void checkBreak(BattleObj& obj, const SpanRow& span);
// One frame's decay, for an object that has been left in peace for a while.
void progressBreakValue(BattleObj& obj);

// After a hit: lets the object die, stagger, succumb to a stunning buff or fly.
void newCheckStateChange(BattleObj& obj, int dir, BattleObj& caster);
// Whether this call killed it. The caster's owner is credited.
bool checkDeath(BattleObj& obj, BattleObj& caster, int dir);

}  // namespace zumel::battle
