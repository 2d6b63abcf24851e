// How an object loses control. Hits fill two gauges: a full hurt gauge staggers it, and a full
// hit-fly gauge launches it.
#pragma once

namespace zumel::battle {

class BattleObj;
struct HitData;
struct SpanRow;

namespace BreakManager {

inline constexpr double MAX_LIMIT = 100;

// Fills the gauges by a landed hit.
void accumulateBreak(BattleObj& obj, const HitData& record);
bool checkBreakLimit(const BattleObj& obj, int gauge);
void resetOneBreakValue(BattleObj& obj, int gauge);
// Gives a full gauge the span's push; a launch wins over a stagger.
void checkBreak(BattleObj& obj, const SpanRow& span);
// One frame's decay, for an object that has been left in peace for a while.
void progressBreakValue(BattleObj& obj);

}  // namespace BreakManager
}  // namespace zumel::battle
