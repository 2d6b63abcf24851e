/*
 * Fights a battle again from its opening data and the recorded inputs. The field runs frame by
 * frame until the listener receives a judgement or the tick of the last input is reached.
 */
#include "battle/field/BattleReplay.h"

#include <algorithm>

#include "battle/design/BattleDesign.h"
#include "battle/field/BattleField.h"

namespace zumel::battle {
namespace {

struct Judge : BattleListener {
  void onJudged(const ExitRecord& judged) override { record = judged; }
  std::optional<ExitRecord> record;
};

}  // namespace

std::optional<ExitRecord> replayExit(BattleDesign& design, BattleData data,
                                     const PlayerInputs& inputs) {
  if (inputs.empty()) return std::nullopt;
  BattleField field(design, std::move(data));
  Judge judge;
  field.start(judge);
  auto holding = inputs.begin();
  while (!judge.record && field.tick() < inputs.back().tick) {
    // The input that holds is the last one not later than the end of the coming frame. Of several
    // within one frame only the last counts, and the first holds from the start even if its tick
    // is later. The inputs must be in order of tick.
    const int next = field.tick() + BattleConfig::STEP;
    while (std::next(holding) != inputs.end() && std::next(holding)->tick <= next) ++holding;
    field.replayFrame(*holding);
  }
  return judge.record;
}

ReportReplay replayReport(BattleDesign& design, const BattleData& data, const Value& inputs) {
  const auto own = std::ranges::find(data.objects, true, &ObjectData::isOwn);
  // Without an own object, the inputs are read against an empty skill list.
  const std::vector<Id> none;
  ReadInputs read = readInputs(inputs, design.templates(),
                               own != data.objects.end() ? own->skillList : none, maxReplayTicks);
  if (!read) return {std::move(read.fault)};
  return {std::nullopt, replayExit(design, data, read.inputs)};
}

}  // namespace zumel::battle
